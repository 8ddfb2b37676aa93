/*
 * Turns the text members of config rows into values. RowFields calls these functions as parsers,
 * and the list formats share one path: Split cuts the text, then ParseEach runs a number parser on
 * each piece. The variants differ in whether empty pieces are dropped and whether a piece may have
 * a fraction.
 */
#include "Game/Configs/RowTexts.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Utility/BigNumbers.h"

namespace Game::inline Configs
{
namespace
{

// Goes through a double so that a piece such as "12.0" is accepted and gives 12.
int WholePart(std::string_view text)
{
    return ToInt(ParseDouble(text));
}

}

std::string Translated(std::string_view key)
{
    return Tables().GetMultilingual(key)->Multilingual;
}

double BigNumber(std::string_view text)
{
    return CommonUtils::ConfigStringToDouble(text);
}

DateTime DateText(std::string_view text)
{
    const std::vector<std::string> pieces = SplitAtLeast(text, 6);
    const auto part = [&](size_t index) { return ParseInt(pieces[index]); };
    return DateTime::Local(part(0), part(1), part(2), part(3), part(4), part(5));
}

std::vector<int> IntList(std::string_view text)
{
    return ParseEach(Split(text, ','), ParseInt);
}

std::vector<int> SparseIntList(std::string_view text)
{
    return ParseEach(Split(text, ',', EmptyPieces::Skip), ParseInt);
}

// "4,,7.0" gives 4 and 7 here; StrictNumberList hands the empty piece to the parser instead.
std::vector<int> NumberList(std::string_view text)
{
    return ParseEach(Split(text, ',', EmptyPieces::Skip), WholePart);
}

std::vector<int> StrictNumberList(std::string_view text)
{
    return ParseEach(Split(text, ','), WholePart);
}

std::vector<std::string> SplitAtLeast(std::string_view text, size_t count)
{
    std::vector<std::string> pieces = Split(text, ',');
    // Callers index the first pieces without a check of their own, so a short text must stop here.
    // Extra pieces pass.
    if (pieces.size() < count)
        throw Error(Format("expected {0} numbers, found \"{1}\"", count, text));
    return pieces;
}

}
