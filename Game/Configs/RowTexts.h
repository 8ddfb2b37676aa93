#pragma once

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Strings.h"
#include "Game/Namespaces.h"

/// The formats of a row's text members. Each throws on a text that it cannot read.
namespace Game::inline Configs
{

/// The text of a key of the translation table.
std::string Translated(std::string_view key);
double BigNumber(std::string_view text);

/// "year,month,day,hour,minute,second", in local time.
DateTime DateText(std::string_view text);

/// Integers separated by commas. The sparse list skips empty pieces.
std::vector<int> IntList(std::string_view text);
std::vector<int> SparseIntList(std::string_view text);

/// The whole parts of numbers separated by commas. The strict list refuses empty pieces.
std::vector<int> NumberList(std::string_view text);
std::vector<int> StrictNumberList(std::string_view text);

/// The pieces between commas, of which there must be `count` or more.
std::vector<std::string> SplitAtLeast(std::string_view text, size_t count);

template <class T>
std::vector<T> ParseEach(const std::vector<std::string>& pieces, T (*parse)(std::string_view))
{
    std::vector<T> values;
    values.reserve(pieces.size());
    for (const std::string& piece : pieces)
        values.push_back(parse(piece));
    return values;
}

}
