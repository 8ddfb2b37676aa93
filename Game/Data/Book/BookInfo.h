#pragma once

#include "Game/Data/Growth/GrowthInfo.h"
#include "Game/Data/Types/GrowthTypes.h"

namespace Game::inline Data
{

/// The collection book. An entry groups some gear, skills or partners, and rises for free to the level of the lowest.
class BookInfo : public GrowthInfo
{
public:
    static constexpr int MaxLevel = 100;

    const std::vector<int>& GetBookIdsById(int bookId) const { return m_bookPlayerInfos.At(bookId).ItemIds; }
    int GetBookLevelById(int bookId) const { return m_bookPlayerInfos.At(bookId).Level; }

    /// The level of an item of that page; 0 while it is not owned.
    static int ItemLevel(BookType type, int id);

    /// The lowest level among the entry's items; 0 while one of them is not owned.
    int GetBookLowLevel(int bookId) const;

    /// The level that an upgrade reaches.
    int GetBookNextLevelById(int bookId) const;
    bool CanUpBook(int bookId) const;

    /// What the entry adds to its stat now, and what an upgrade would add to that.
    double GetAlreadyAdditionById(int bookId) const;
    double GetShowNextAdditionById(int bookId) const;

    bool RedFlagPage(BookType pageType) const;

    /// The BookType of the first entry that can be raised; 0 when none can.
    int BookViewRed() const;

    /// The caller has asked CanUpBook.
    void UpBook(int bookId);

private:
    struct BookPlayerInfo
    {
        int Level = 0;
        BookType Type{};
        std::vector<int> ItemIds;
    };

    void MapJson(JsonFields& fields) override;
    void ResetRecords() override;
    void CollectAdditions() override;

    OrderedMap<int, BookPlayerInfo> m_bookPlayerInfos;
};

}
