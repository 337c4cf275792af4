#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace redoubt {
class IFileStream;
}

/// The shapes that a stored field can have, as the binary, CSV and JSON forms all see them.
namespace redoubt::stored {

template <class T>
concept Pointer = std::same_as<T, std::shared_ptr<typename T::element_type>> ||
                  std::same_as<T, std::unique_ptr<typename T::element_type>>;

template <class T>
concept Versioned = requires(T object, IFileStream& stream) {
    { object.ModelVersion() } -> std::convertible_to<int>;
    object.ReadOrWrite(stream, 1);
};

/// A versioned object, or an owning pointer to one.
template <class T>
concept Record = Versioned<T> || (Pointer<T> && Versioned<typename T::element_type>);

template <class T>
concept List = !Record<T> && requires(T list) { list.emplace_back(); };

template <class T, class Item>
concept ListOf = List<T> && std::same_as<typename T::value_type, Item>;

/// The object that a field holds.
template <class T>
auto& Target(T& holder) {
    if constexpr (Pointer<std::remove_const_t<T>>) {
        if (!holder) throw std::logic_error("a missing object cannot be stored");
        return *holder;
    } else {
        return holder;
    }
}

/// Puts `fresh` where `holder` is. The old object is ended rather than assigned, so whatever listens to it hears
/// nothing of the change; a reference to the place reaches the new one.
/// Only a lack of memory can stop the move, and that ends the program rather than leave no object in the place.
template <class T>
void Replace(T& holder, T&& fresh) noexcept {
    std::destroy_at(std::addressof(holder));
    std::construct_at(std::addressof(holder), std::move(fresh));
}

/// Puts a new object in the field.
template <class T>
void Renew(T& holder) {
    if constexpr (Pointer<T>) {
        holder = std::make_unique<typename T::element_type>();
    } else {
        Replace(holder, T{});
    }
}

}  // namespace redoubt::stored
