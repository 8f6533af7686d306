#pragma once

#include <cstddef>

// A read-only view of a table of rows; empty by default.
template <class Row>
class TableRows
{
public:
    constexpr TableRows() = default;
    template <std::size_t N>
    constexpr TableRows(const Row (&rows)[N]) : first(rows), count(N) {}

    constexpr const Row* begin() const { return first; }
    constexpr const Row* end() const { return first + count; }
    constexpr bool empty() const { return count == 0; }

private:
    const Row* first = nullptr;
    std::size_t count = 0;
};
