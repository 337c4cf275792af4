#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace redoubt {

/// A grid of values that gives mirrored and turned copies of itself.
template <class T>
class Matrix {
public:
    /// Rows of equal length, from the top.
    using Array = std::vector<std::vector<T>>;

    explicit Matrix(Array array) : data(std::move(array)) {}

    /// Into the top left of an array that is at least as large.
    void CopyToArray(Array& array) const {
        for (std::size_t row = 0; row < data.size(); ++row) {
            for (std::size_t column = 0; column < data[row].size(); ++column) {
                array.at(row).at(column) = data[row][column];
            }
        }
    }

    Matrix FlipVertically() const { return Matrix(Array(data.rbegin(), data.rend())); }
    Matrix FlipHorizontally() const {
        Matrix flipped = *this;
        for (auto& row : flipped.data) std::ranges::reverse(row);
        return flipped;
    }
    /// Clockwise: the top row becomes the right column.
    Matrix RotateRight() const { return Transposed().FlipHorizontally(); }
    Matrix RotateLeft() const { return Transposed().FlipVertically(); }
    Matrix Rotate180() const { return FlipVertically().FlipHorizontally(); }

    std::string ToString() const {
        std::string text;
        for (const auto& row : data) {
            for (const T& value : row) text += fmt::format("{} ", value);
            text += '\n';
        }
        return text;
    }

    Array data;

private:
    Matrix Transposed() const {
        Array columns(data.empty() ? 0 : data.front().size());
        for (const auto& row : data) {
            for (std::size_t column = 0; column < columns.size(); ++column) columns[column].push_back(row[column]);
        }
        return Matrix(std::move(columns));
    }
};

}  // namespace redoubt
