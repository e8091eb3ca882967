// SPDX-License-Identifier: GPL-3.0-or-later
// Splits a fuzzer's bytes into the texts and numbers a target feeds the program with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace nm::fuzz {

class FuzzInput {
  public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool Empty() const { return at_ >= size_; }
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    double Double() {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits = bits << 8 | Byte();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // The bytes up to the next new line (or the end).
    std::string Line() {
        std::string line;
        while (at_ < size_ && data_[at_] != '\n')
            line += static_cast<char>(data_[at_++]);
        if (at_ < size_)
            ++at_;
        return line;
    }
    std::string Rest() {
        std::string rest(reinterpret_cast<const char*>(data_ + at_), size_ - at_);
        at_ = size_;
        return rest;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// A property that does not hold: says which and stops, so the fuzzer keeps the input.
[[noreturn]] inline void Broken(const char* property, const std::string& input) {
    std::fprintf(stderr, "property broken: %s\ninput: \"%s\"\n", property, input.c_str());
    std::abort();
}

} // namespace nm::fuzz
