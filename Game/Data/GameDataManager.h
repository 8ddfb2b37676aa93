#pragma once

#include "Engine/Core/Maths.h"
#include "Engine/Core/OrderedMap.h"
#include "Framework/Runtime/GameModule.h"
#include "Game/Data/PlayerStores.h"
#include "Game/Data/SourceCodes.h"
#include "Game/Data/Types/ResIcon.h"
#include "Game/Data/Types/ResourceType.h"

namespace Game::inline Data
{

class DataUploader;

/// The player: loads the stores from the back end, uploads those that change, and rolls them over.
/// Nothing is uploaded until every store has loaded, so a save that cannot be read is never overwritten.
class GameDataManager : public SingletonGameModule<GameDataManager>, public PlayerStores
{
public:
    /// Tries again every second until the load succeeds. When a store's text on the back end cannot be read, or is too
    /// large to load, a message box says so and offers to try again or to start that store afresh, which first keeps
    /// the text aside: on the back end as "<store>.unreadable", or in the data directory when the back end refuses it
    /// as too large. A text that the record of orders kept and that cannot be read is kept in the data directory, and
    /// the back end's own text of that store is used.
    Task<> Startup() override;
    Task<> Shutdown() override;

    /// For the rest of the run.
    void StopUploadData();

    /// Whether a change has yet to reach the back end. Whoever ends the game runs frames until it is false.
    bool IsUploading() const;
    /// Sends the stores' texts; the grants of paid orders tell it which orders their goods settle.
    DataUploader& Uploader();

    /// Stop the uploads and erase saves on the back end; the next start is a new player's. Answer whether all were.
    Task<bool> GMClearAllGameDataAsync();
    Task<bool> GMClearGameData(std::string gameDataName);

    /// Midnight and 06:00, with the weekly reset when a Monday lies among the days crossed.
    void DayCross(int offsetDay, bool isInLine);
    void SixClockCross(int offsetDay, bool isInLine);

    /// The wallet's operations; see AssetsInfo.
    double GetRes(ResourceType type) const;
    bool OnGetAssets(int itemId, double value, int pathType);
    bool OnGetResource(int rewardType, double value, int pathType) { return OnGetAssets(rewardType, value, pathType); }
    bool OnGetResource(ResourceType type, double value, int pathType);
    void UseRes(ResourceType rewardType, double value, int pathType);
    void UseResAndNotSave(ResourceType rewardType, double value);

    /// Reporting hooks, which record nothing.
    void ReportGetAssets(int /*id*/, double /*count*/, int /*pathType*/) {}
    void ReportUseAssets(int /*id*/, double /*count*/, int /*pathType*/) {}

    /// By the id of an asset: the names of its icon and of its quality's frame.
    ResIcon GetResIcon(int rewardType) const { return GetItemIcon(rewardType); }
    ResIcon GetItemIcon(int id) const;

    /// A quality that is not 1 to 6 counts as 1.
    std::string GetQualityIcon(int quality) const;
    std::string GetQualityName(int quality) const;
    Color GetQualityColor(int quality) const;

    /// The stores note every item the player comes to own; common ones are left out. The pop-ups that show the list
    /// clear it when they close.
    void AddNewItems(int id);
    const std::vector<int>& GetNewItems() const { return m_newItems; }
    void ClearNewItems() { m_newItems.clear(); }

    /// From the mine screen's opening until it has closed. The audio module keeps the growth sound silent then.
    void EnterMine() { m_isInMine = true; }
    void ExitMine() { m_isInMine = false; }
    bool IsInMine() const { return m_isInMine; }

    /// What the debug reset and a store started afresh leave on the back end: the next load starts the store anew.
    static const std::string ClearedText;

private:
    static constexpr double RetryMilliseconds = 1000;

    struct UnreadableSave
    {
        std::string DataName;
        std::string Text;
        /// The text never arrived: alone, it is larger than an answer may be.
        bool TooLarge = false;
    };

    Task<> LoadServerDataAsync();

    struct SavedTexts
    {
        /// None when a request failed.
        std::optional<OrderedMap<std::string, std::string>> AllData;
        std::optional<UnreadableSave> TooLarge;
    };

    /// Every save, one request for each store when all of them together are too large for one answer.
    Task<SavedTexts> LoadAllDataAsync();

    /// Loads every store, or answers the first whose text on the back end cannot be read; the stores are then gone
    /// again.
    std::optional<UnreadableSave> LoadAll(const OrderedMap<std::string, std::string>& allData);

    /// Asks the player; an answer to start afresh returns once the text is kept aside and the store is cleared.
    Task<> SettleUnreadableSaveAsync(UnreadableSave unreadable);
    Task<bool> AskToStartAfreshAsync(std::string message);

    /// In the data directory, one file for each store: the latest. Answers where it went, for the log.
    static std::string KeepOnDevice(const std::string& dataName, const std::string& text);
    void OnLocalDataChanged(const std::string& dataName);
    /// Recomputes the hero's stats, sounds the growth and tells the combat value, whatever screens are open.
    void OnPropChanged();
    void OnProgressChanged();
    void CatchUpDays();
    void CatchUpSixClocks();

    Ref<DataUploader> m_uploader;
    std::vector<int> m_newItems;
    bool m_isInMine = false;
};

inline GameDataManager& Player()
{
    return *GameDataManager::Instance();
}

}
