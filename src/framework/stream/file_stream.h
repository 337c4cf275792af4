#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"
#include "engine/core/observable.h"
#include "engine/core/observable_list.h"
#include "engine/core/ordered_map.h"
#include "framework/common/encrypt_int.h"
#include "framework/stream/binary_io.h"
#include "framework/stream/stored_kinds.h"

namespace redoubt {

/// A stored type lists its fields once, and the stream decides whether they are read or written:
///
///     void ReadOrWrite(IFileStream& stream, int version) {
///         stream.ReadOrWrite(index, level, rewards);
///         if (version >= 2) stream.ReadOrWrite(lastClaim);
///     }
///
/// The order of the fields is the stored layout, and a field's type chooses its encoding. A field may be
///  - a bool, int32, int64, float, double, string, `DateTime`, described enumeration or masked integer;
///  - a nested object (see `IFileStreamObject`), by value or in a `shared_ptr` or `unique_ptr`;
///  - an `Observable` of a simple value;
///  - a `vector`, `deque`, `list` or `ObservableList` of those, or an `OrderedMap` of nested objects.
/// Reading puts a new observable, list, map or object in each field, so that nothing subscribed before hears of it.
/// A list or map is replaced only once all of it has been read, a nested object at once. Bad data throws `DataError`.
class IFileStream {
public:
    virtual ~IFileStream() = default;

    virtual bool IsReading() const = 0;

    template <class... Fields>
    void ReadOrWrite(Fields&... fields) {
        (Field(fields), ...);
    }

    virtual void ReadOrWriteBool(bool& value) = 0;
    virtual void ReadOrWriteInt(std::int32_t& value) = 0;
    virtual void ReadOrWriteLong(std::int64_t& value) = 0;
    virtual void ReadOrWriteFloat(float& value) = 0;
    virtual void ReadOrWriteDouble(double& value) = 0;
    virtual void ReadOrWriteString(std::string& value) = 0;
    virtual void ReadOrWriteDateTime(DateTime& value) = 0;

    template <Enum E>
    void ReadOrWriteEnum(E& value) {
        Through<std::int32_t>(value, [&](std::int32_t& number) { ReadOrWriteEnumNumber(number, enumMembers<E>); });
    }

    template <stored::Record T>
    void ReadOrWriteObj(T& holder) {
        const int version = ReadOrWriteVersion(IsReading() ? noVersion : stored::Target(holder).ModelVersion());
        if (IsReading()) stored::Renew(holder);
        stored::Target(holder).ReadOrWrite(*this, version);
    }

    // `ReadOrWrite` by the name of each kind, for a layout that should stop compiling if a field changes its type.
    void ReadOrWriteEncryptInt(EncryptInt& value) { Field(value); }
    void ReadOrWriteEncryptLong(EncryptLong& value) { Field(value); }
    void ReadOrWriteRxBool(std::same_as<Observable<bool>> auto& value) { Field(value); }
    void ReadOrWriteRxInt(std::same_as<Observable<std::int32_t>> auto& value) { Field(value); }
    void ReadOrWriteRxLong(std::same_as<Observable<std::int64_t>> auto& value) { Field(value); }
    void ReadOrWriteRxFloat(std::same_as<Observable<float>> auto& value) { Field(value); }
    void ReadOrWriteRxDouble(std::same_as<Observable<double>> auto& value) { Field(value); }
    void ReadOrWriteRxString(std::same_as<Observable<std::string>> auto& value) { Field(value); }
    void ReadOrWriteRxDateTime(std::same_as<Observable<DateTime>> auto& value) { Field(value); }
    void ReadOrWriteRxEncryptInt(std::same_as<Observable<EncryptInt>> auto& value) { Field(value); }
    void ReadOrWriteRxEncryptLong(std::same_as<Observable<EncryptLong>> auto& value) { Field(value); }
    template <Enum E>
    void ReadOrWriteRxEnum(Observable<E>& value) {
        Field(value);
    }
    void ReadOrWriteListBool(stored::ListOf<bool> auto& list) { Field(list); }
    void ReadOrWriteListInt(stored::ListOf<std::int32_t> auto& list) { Field(list); }
    void ReadOrWriteListLong(stored::ListOf<std::int64_t> auto& list) { Field(list); }
    void ReadOrWriteListFloat(stored::ListOf<float> auto& list) { Field(list); }
    void ReadOrWriteListDouble(stored::ListOf<double> auto& list) { Field(list); }
    void ReadOrWriteListString(stored::ListOf<std::string> auto& list) { Field(list); }
    void ReadOrWriteListDateTime(stored::ListOf<DateTime> auto& list) { Field(list); }
    void ReadOrWriteListEnum(stored::List auto& list) { Field(list); }
    void ReadOrWriteListObj(stored::List auto& list) { Field(list); }
    void ReadOrWriteListRxBool(stored::ListOf<Observable<bool>> auto& list) { Field(list); }
    void ReadOrWriteListRxInt(stored::ListOf<Observable<std::int32_t>> auto& list) { Field(list); }
    void ReadOrWriteListRxLong(stored::ListOf<Observable<std::int64_t>> auto& list) { Field(list); }
    void ReadOrWriteListRxFloat(stored::ListOf<Observable<float>> auto& list) { Field(list); }
    void ReadOrWriteListRxDouble(stored::ListOf<Observable<double>> auto& list) { Field(list); }
    void ReadOrWriteListRxString(stored::ListOf<Observable<std::string>> auto& list) { Field(list); }
    void ReadOrWriteListRxDateTime(stored::ListOf<Observable<DateTime>> auto& list) { Field(list); }
    void ReadOrWriteListRxEnum(stored::List auto& list) { Field(list); }
    void ReadOrWriteRxListBool(std::same_as<ObservableList<bool>> auto& list) { Field(list); }
    void ReadOrWriteRxListInt(std::same_as<ObservableList<std::int32_t>> auto& list) { Field(list); }
    void ReadOrWriteRxListLong(std::same_as<ObservableList<std::int64_t>> auto& list) { Field(list); }
    void ReadOrWriteRxListFloat(std::same_as<ObservableList<float>> auto& list) { Field(list); }
    void ReadOrWriteRxListDouble(std::same_as<ObservableList<double>> auto& list) { Field(list); }
    void ReadOrWriteRxListString(std::same_as<ObservableList<std::string>> auto& list) { Field(list); }
    void ReadOrWriteRxListDateTime(std::same_as<ObservableList<DateTime>> auto& list) { Field(list); }
    template <Enum E>
    void ReadOrWriteRxListEnum(ObservableList<E>& list) {
        Field(list);
    }
    template <stored::Record T>
    void ReadOrWriteRxListObj(ObservableList<T>& list) {
        Field(list);
    }
    template <stored::Record T>
    void ReadOrWriteDicIntObj(OrderedMap<std::int32_t, T>& map) {
        Field(map);
    }
    template <stored::Record T>
    void ReadOrWriteDicStringObj(OrderedMap<std::string, T>& map) {
        Field(map);
    }
    template <Enum E, stored::Record T>
    void ReadOrWriteDicEnumObj(OrderedMap<E, T>& map) {
        Field(map);
    }

protected:
    /// The version of an empty collection, and of everything in a format that has no versions.
    static constexpr int noVersion = -1;

    virtual void ReadOrWriteEnumNumber(std::int32_t& number, EnumTable members) = 0;
    /// Returns the version that the following fields are laid out in.
    virtual int ReadOrWriteVersion(int current) = 0;
    /// Calls `element` once for each element: `count` times when writing, else as often as the data says.
    virtual void ReadOrWriteElements(std::size_t count, const std::function<void()>& element) = 0;

private:
    void Field(bool& value) { ReadOrWriteBool(value); }
    void Field(std::int32_t& value) { ReadOrWriteInt(value); }
    void Field(std::int64_t& value) { ReadOrWriteLong(value); }
    void Field(float& value) { ReadOrWriteFloat(value); }
    void Field(double& value) { ReadOrWriteDouble(value); }
    void Field(std::string& value) { ReadOrWriteString(value); }
    void Field(DateTime& value) { ReadOrWriteDateTime(value); }
    void Field(Enum auto& value) { ReadOrWriteEnum(value); }
    void Field(stored::Record auto& holder) { ReadOrWriteObj(holder); }

    template <class Int, Int mask>
    void Field(MaskedInteger<Int, mask>& value) {
        Through<Int>(value, [&](Int& plain) { Field(plain); });
    }

    // Reading gives the field a new observable: what listened to the old one hears nothing of a half-read model, and
    // subscribes again once the model is loaded.
    template <class T>
    void Field(Observable<T>& observable) {
        T value = observable.Get();
        Field(value);
        if (IsReading()) stored::Replace(observable, Observable<T>(std::move(value)));
    }

    template <class T>
    void Field(ObservableList<T>& list) {
        std::vector<T> items = list.Items();
        Field(items);
        if (!IsReading()) return;
        ObservableList<T> fresh;
        fresh.Assign(std::move(items));
        stored::Replace(list, std::move(fresh));
    }

    template <stored::List List>
    void Field(List& list) {
        using Item = typename List::value_type;
        int version = noVersion;
        if constexpr (stored::Record<Item>) {
            if (!IsReading() && !list.empty()) version = stored::Target(list.front()).ModelVersion();
            version = ReadOrWriteVersion(version);
        }
        if (IsReading()) {
            List fresh;
            ReadOrWriteElements(0, [&] { Element<Item>(fresh.emplace_back(), version); });
            list = std::move(fresh);
        } else {
            auto next = list.begin();
            ReadOrWriteElements(list.size(), [&] { Element<Item>(*next++, version); });
        }
    }

    template <class Key, stored::Record T>
    void Field(OrderedMap<Key, T>& map) {
        const bool hasVersion = !IsReading() && !map.empty();
        const int version =
            ReadOrWriteVersion(hasVersion ? stored::Target(map.begin()->second).ModelVersion() : noVersion);
        if (IsReading()) {
            OrderedMap<Key, T> fresh;
            ReadOrWriteElements(0, [&] {
                Key key{};
                Field(key);
                const auto [entry, isNew] = fresh.try_emplace(key);
                if (!isNew) throw DataError(CompositeFormat("the key \"{0}\" occurs twice", key));
                Element<T>(entry->second, version);
            });
            map = std::move(fresh);
        } else {
            auto next = map.begin();
            ReadOrWriteElements(map.size(), [&] {
                Field(next->first);
                Element<T>(next++->second, version);
            });
        }
    }

    /// An element of a collection. Objects share the collection's version.
    template <class Item>
    void Element(auto&& item, int version) {
        if constexpr (stored::Record<Item>) {
            if (IsReading()) stored::Renew(item);
            stored::Target(item).ReadOrWrite(*this, version);
        } else if constexpr (std::same_as<Item, bool>) {
            Through<bool>(item, [&](bool& flag) { Field(flag); });  // A vector hands out its flags by proxy.
        } else {
            Field(item);
        }
    }

    /// Stores `value` as a `Plain`.
    template <class Plain, class T>
    void Through(T& value, auto readOrWrite) {
        auto plain = static_cast<Plain>(value);
        readOrWrite(plain);
        if (!IsReading()) return;
        if constexpr (Enum<T>) {
            value = static_cast<T>(plain);
        } else {
            value = plain;
        }
    }
};

/// A nested object with a versioned layout. It is always written in its newest layout, must read every layout that it
/// has ever written, and has a default constructor. Any type with these two members serves, derived from this or not.
class IFileStreamObject {
public:
    virtual ~IFileStreamObject() = default;

    virtual int ModelVersion() const = 0;
    virtual void ReadOrWrite(IFileStream& stream, int version) = 0;
};

}  // namespace redoubt
