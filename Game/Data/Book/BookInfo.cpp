/*
 * Builds the collection entries from the table, saves only their levels and works out how far each
 * may rise. The ceiling is the lowest level among an entry's items, read from the gear, skill and
 * partner stores at each call, so no copy of it has to be kept up to date. An upgrade jumps
 * straight to that ceiling instead of climbing one level at a time.
 */
#include "Game/Data/Book/BookInfo.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Items/GearInfo.h"
#include "Game/Data/Items/PartnerInfo.h"
#include "Game/Data/Items/SkillInfo.h"

#include <algorithm>

namespace Game::inline Data
{
namespace
{

constexpr int NoLimit = 9999;

}

int BookInfo::ItemLevel(BookType type, int id)
{
    switch (type)
    {
    case BookType::Gear: return Player().GearInfo->GearCorrectionLevelById(id);
    case BookType::Skill: return Player().SkillInfo->GetSkillCorrectionLevelById(id);
    case BookType::Patner: return Player().PartnerInfo->GetPartnerCorrectionLevelById(id);
    default: return NoLimit;
    }
}

void BookInfo::ResetRecords()
{
    m_bookPlayerInfos.Clear();
    for (const auto& [id, row] : Tables().GetCollectionConfig())
    {
        BookPlayerInfo& entry = m_bookPlayerInfos.Set(id, {.Type = row.Type});
        for (const std::string& item : Split(row.Ids, ',', EmptyPieces::Skip))
            entry.ItemIds.push_back(ParseInt(item));
    }
}

void BookInfo::MapJson(JsonFields& fields)
{
    // Type and ItemIds are not saved, because ResetRecords fills them from the table.
    MapRows(fields, m_bookPlayerInfos, "Id", [](JsonFields& row, BookPlayerInfo& entry) { row("Level", entry.Level); });
}

void BookInfo::CollectAdditions()
{
    for (const auto& [id, entry] : m_bookPlayerInfos)
    {
        if (entry.Level > 0)
            AddProp(Tables().GetCollection(id)->Prop, GetAlreadyAdditionById(id));
    }
}

int BookInfo::GetBookLowLevel(int bookId) const
{
    const BookPlayerInfo& entry = m_bookPlayerInfos.At(bookId);
    // An entry without items keeps this value, which the callers cap at MaxLevel.
    int lowest = NoLimit;
    for (const int item : entry.ItemIds)
        lowest = std::min(lowest, ItemLevel(entry.Type, item));
    return lowest;
}

int BookInfo::GetBookNextLevelById(int bookId) const
{
    const int level = GetBookLevelById(bookId);
    // At level 3, a lowest item level of 7 gives 7, while 2 still gives 4, so the result alone
    // does not show that an upgrade is allowed. The test for MaxLevel comes first because
    // std::clamp needs its lower bound, level + 1, not to exceed the upper one.
    return level >= MaxLevel ? MaxLevel : std::clamp(GetBookLowLevel(bookId), level + 1, MaxLevel);
}

bool BookInfo::CanUpBook(int bookId) const
{
    return GetBookLevelById(bookId) < std::min(GetBookLowLevel(bookId), MaxLevel);
}

double BookInfo::GetAlreadyAdditionById(int bookId) const
{
    return static_cast<double>(GetBookLevelById(bookId)) * Tables().GetCollection(bookId)->AddBaseValue;
}

double BookInfo::GetShowNextAdditionById(int bookId) const
{
    // Going from level 3 to 7 with an AddBaseValue of 0.5 shows 4 * 0.5 = 2.
    const double levels = static_cast<double>(GetBookNextLevelById(bookId)) - GetBookLevelById(bookId);
    return levels * Tables().GetCollection(bookId)->AddBaseValue;
}

bool BookInfo::RedFlagPage(BookType pageType) const
{
    return std::ranges::any_of(
        m_bookPlayerInfos, [&](const auto& entry) { return entry.second.Type == pageType && CanUpBook(entry.first); });
}

int BookInfo::BookViewRed() const
{
    for (const auto& [id, entry] : m_bookPlayerInfos)
    {
        if (CanUpBook(id))
            return static_cast<int>(entry.Type);
    }
    return 0;
}

void BookInfo::UpBook(int bookId)
{
    // The level is stored before the additions are published, since CollectAdditions computes from
    // it.
    m_bookPlayerInfos.At(bookId).Level = GetBookNextLevelById(bookId);
    PublishAdditions();
    Save();
}

}
