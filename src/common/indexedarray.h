#pragma once

#include <QtGlobal>

#include <array>

namespace tarvin {

// A fixed array indexed First..Last, so that code reads with the indexes the suite's
// files and screens use (FolderActive[1..10], E101Eingabezeilen[0..4]).
template<typename T, int First, int Last>
class IndexedArray
{
public:
    static constexpr int first = First;
    static constexpr int last = Last;
    static constexpr int size = Last - First + 1;

    T &operator[](int index)
    {
        Q_ASSERT(index >= First && index <= Last);
        return m_items[index - First];
    }
    const T &operator[](int index) const
    {
        Q_ASSERT(index >= First && index <= Last);
        return m_items[index - First];
    }
    static constexpr bool contains(int index) { return index >= First && index <= Last; }

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    bool operator==(const IndexedArray &) const = default;

private:
    std::array<T, size> m_items{};
};

} // namespace tarvin
