/*
 * Reads the language, translation, fixed-text and constant tables. Most rows are keyed by their
 * names, but OtherConfig has no key and a translation is found by its text key.
 */
#include "Game/Configs/Records/TextConfigs.h"

#include "Game/Configs/Table.Rows.h"

namespace Game::inline Configs
{

void OtherConfig::Read(RowFields& row)
{
    // OtherTable passes the whole document as one row with an empty name, so there is no key to
    // read.
    row("defaultLanguage", DefaultLanguage)("resLanguage", ResLanguage)("Languages", Languages);
}

void LanguageConfig::Read(RowFields& row)
{
    row.Key(Id);
    row("name", Name)("language", Language);
}

void MultilingualConfig::Read(RowFields& row)
{
    row.Key(Id);
    // TableKey returns this name member, so Table files the row under it and not under Id.
    row("name", MD5)("language", Multilingual);
}

void CustomWordsConfig::Read(RowFields& row)
{
    row.Key(Key);
    row("str", Str, Translated);
}

void ConstConfig::Read(RowFields& row)
{
    row.Key(Key);
    row("valType", ValType)("strVal", StrVal);
}

template class Table<LanguageConfig>;
template class Table<MultilingualConfig, std::string>;
template class Table<CustomWordsConfig, std::string>;
template class Table<ConstConfig, std::string>;

}
