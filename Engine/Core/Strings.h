#pragma once

#include "Engine/Core/Numbers.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

enum class EmptyPieces
{
    Keep,
    Skip
};

std::string_view Trim(std::string_view text);

/// With `Keep`, the empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::Keep);

/// The pieces between runs of white space.
std::vector<std::string> SplitWords(std::string_view text);

std::string Replace(std::string_view text, std::string_view from, std::string_view to);

inline std::string ToText(std::string_view text)
{
    return std::string(text);
}

/// Joins texts or numbers.
std::string Join(const auto& pieces, std::string_view separator)
{
    std::string text;
    bool first = true;
    for (const auto& piece : pieces)
    {
        if (!first)
            text += separator;
        text += ToText(piece);
        first = false;
    }
    return text;
}

std::string FormatTexts(std::string_view pattern, std::initializer_list<std::string> arguments);

/// Fills "{0}", "{1}"... in a pattern that comes from data. A placeholder without an argument stays as it is.
std::string Format(std::string_view pattern, const auto&... arguments)
{
    return FormatTexts(pattern, {ToText(arguments)...});
}

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// Lets a map with text keys be searched without making a string.
struct TextHash
{
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

}
