#pragma once

#include "Game/Configs/Record.h"

namespace Game::inline Configs
{

enum class ConstType
{
    IntType = 1,
    FloatType = 2,
    ArrayType = 3
};

/// Names the translation table.
struct OtherConfig
{
    std::string DefaultLanguage;
    std::string ResLanguage;
    std::string Languages;

    void Read(RowFields& row);
};

/// A language that the game could be played in.
struct LanguageConfig
{
    int Id = 0;
    std::string Name;
    std::string Language;

    void Read(RowFields& row);
};

/// A row of the translation table.
struct MultilingualConfig
{
    int Id = 0;
    std::string MD5;          ///< The text key that other tables hold.
    std::string Multilingual; ///< The text in the player's language.

    void Read(RowFields& row);
    const std::string& TableKey() const { return MD5; }
};

/// A fixed text of the screens.
struct CustomWordsConfig
{
    std::string Key;
    std::string Str;

    void Read(RowFields& row);
};

/// A tuning value, which its reader parses.
struct ConstConfig
{
    std::string Key;
    ConstType ValType{};
    std::string StrVal;

    void Read(RowFields& row);
};

}
