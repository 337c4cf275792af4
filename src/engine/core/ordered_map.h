#pragma once

#include <algorithm>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace redoubt {

/// A map that iterates in insertion order, for wherever the order is stored, sent or shown. It has the vocabulary of
/// `std::map`, and like it keeps every entry at one address. Look-up is linear: it suits dozens of keys, not thousands.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) {
        for (const auto& [key, value] : initial) insert_or_assign(key, value);
    }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }

    iterator find(const Key& key) { return std::find_if(begin(), end(), HasKey(key)); }
    const_iterator find(const Key& key) const { return std::find_if(begin(), end(), HasKey(key)); }
    bool contains(const Key& key) const { return find(key) != end(); }

    /// Throws `std::out_of_range` for a missing key.
    Value& at(const Key& key) { return Existing(find(key))->second; }
    const Value& at(const Key& key) const { return Existing(find(key))->second; }
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        if (const iterator found = find(key); found != end()) return {found, false};
        return {entries.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                std::forward_as_tuple(std::forward<Args>(args)...)),
                true};
    }

    /// A key that is already there keeps its place.
    void insert_or_assign(const Key& key, Value value) {
        if (const iterator found = find(key); found != end()) {
            found->second = std::move(value);
        } else {
            entries.emplace_back(key, std::move(value));
        }
    }

    std::size_t erase(const Key& key) { return entries.remove_if(HasKey(key)); }
    iterator erase(const_iterator position) { return entries.erase(position); }

    /// Equal maps hold equal entries in the same order.
    bool operator==(const OrderedMap&) const = default;

private:
    static auto HasKey(const Key& key) {
        return [&key](const value_type& entry) { return entry.first == key; };
    }

    template <class Iterator>
    Iterator Existing(Iterator found) const {
        if (found == entries.end()) throw std::out_of_range("the key is not in the map");
        return found;
    }

    std::list<value_type> entries;
};

}  // namespace redoubt
