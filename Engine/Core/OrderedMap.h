/*
 * Keeps entries in a linked list in the order of their arrival and adds a hash index once there
 * are more than twelve. Lookups go through Locate, which uses the index if it has content and
 * walks the list otherwise. The index is either empty or covers every entry, so whatever adds or
 * removes an entry must keep both in step.
 */
#pragma once

#include "Engine/Core/Checked.h"
#include "Engine/Core/Strings.h"

#include <list>
#include <unordered_map>
#include <utility>

namespace Engine
{

/// A map that is walked in the order in which its keys were added. An entry keeps its address until it is erased.
template <class Key, class Value>
class OrderedMap
{
    // Text keys are looked up as string_view, which saves building a std::string. The index holds
    // such views too, into the keys in the list, whose nodes do not move.
    static constexpr bool TextKeys = std::is_same_v<Key, std::string>;
    using KeyView = std::conditional_t<TextKeys, std::string_view, Key>;
    using Entries = std::list<std::pair<const Key, Value>>;

public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = Entries::iterator;
    using const_iterator = Entries::const_iterator;

    OrderedMap() = default;
    // Moving a list keeps iterators to its entries good, so the index can move along with it.
    OrderedMap(OrderedMap&&) noexcept = default;
    // The other map's index points into its own list, so the copy builds a new one.
    OrderedMap(const OrderedMap& other) : m_entries(other.m_entries) { IndexWhenLarge(); }
    ~OrderedMap() = default;

    OrderedMap(std::initializer_list<value_type> entries)
    {
        // When a key is repeated, the last value wins in the first one's place.
        for (const auto& [key, value] : entries)
            Set(key, value);
    }

    OrderedMap& operator=(OrderedMap other) noexcept
    {
        // List and index must change hands together, as the index points into the list.
        m_entries.swap(other.m_entries);
        m_index.swap(other.m_index);
        return *this;
    }

    // Order counts: the same entries added in another order make an unequal map.
    bool operator==(const OrderedMap& other) const { return m_entries == other.m_entries; }

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    bool Contains(KeyView key) const { return Find(key) != nullptr; }

    /// The value, or null.
    const Value* Find(KeyView key) const { return const_cast<OrderedMap&>(*this).Find(key); }
    Value* Find(KeyView key)
    {
        const auto entry = Locate(key);
        return entry == end() ? nullptr : &entry->second;
    }

    /// The value; throws an Error that names a missing key.
    const Value& At(KeyView key) const { return const_cast<OrderedMap&>(*this).At(key); }
    Value& At(KeyView key)
    {
        if (Value* value = Find(key))
            return *value;
        if constexpr (std::is_enum_v<Key>)
            throw Error(Format("no entry {0}", static_cast<int64_t>(key)));
        else
            throw Error(Format("no entry \"{0}\"", key));
    }

    /// The value, added as `Value()` when the key is new.
    Value& FindOrAdd(KeyView key)
    {
        Value* value = Find(key);
        return value ? *value : Append(key, Value());
    }

    /// A key that is already there keeps its place.
    Value& Set(KeyView key, Value value)
    {
        Value* held = Find(key);
        return held ? *held = std::move(value) : Append(key, std::move(value));
    }

    /// Answers whether the key was there.
    bool Erase(KeyView key)
    {
        const auto entry = Locate(key);
        if (entry == end())
            return false;
        // The index goes first, because its key is a view into the text that erasing the entry
        // frees.
        m_index.erase(key);
        m_entries.erase(entry);
        return true;
    }

    void Clear() { *this = OrderedMap(); }

    /// Copies, for a walk during which the map may change.
    std::vector<Key> Keys() const { return Collect<Key, 0>(); }
    std::vector<Value> Values() const { return Collect<Value, 1>(); }

private:
    /// Up to here a walk is quicker than hashing.
    static constexpr size_t Small = 12;

    iterator Locate(KeyView key)
    {
        // An empty index does not mean that the key is missing, only that the list has to be
        // walked.
        if (!m_index.empty())
        {
            const auto found = m_index.find(key);
            return found == m_index.end() ? end() : found->second;
        }
        auto entry = begin();
        while (entry != end() && entry->first != key)
            ++entry;
        return entry;
    }

    Value& Append(KeyView key, Value value)
    {
        const auto entry = m_entries.emplace(end(), Key(key), std::move(value));
        // The 13th entry brings in the index for all thirteen; later ones are added singly. Once
        // in use, the index stays until the map is empty, even if erasing leaves twelve or fewer.
        // Its key comes from the stored entry, since the text behind the argument may not outlast
        // the call.
        if (m_index.empty())
            IndexWhenLarge();
        else
            m_index.emplace(entry->first, entry);
        return entry->second;
    }

    void IndexWhenLarge()
    {
        // The size does not change during the loop, so with twelve entries or fewer it ends before
        // the first step.
        for (auto entry = begin(); size() > Small && entry != end(); ++entry)
            m_index.emplace(entry->first, entry);
    }

    // Member picks the half of each pair: 0 is the key, 1 the value.
    template <class T, size_t Member>
    std::vector<T> Collect() const
    {
        std::vector<T> copies;
        copies.reserve(size());
        for (const auto& entry : m_entries)
            copies.push_back(std::get<Member>(entry));
        return copies;
    }

    Entries m_entries;
    std::unordered_map<KeyView, iterator> m_index;
};

}
