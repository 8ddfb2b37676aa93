/*
 * Builds, finds and tears down the objects that hold the player's data. CreateStores makes each
 * saved store and keeps it twice, in its typed public reference and in m_stores, the list that
 * FindGameData searches. HeroInfo is made last and stays out of that list, so loops over the
 * stores pass it by and DestroyStores has to name it.
 */
#include "Game/Data/PlayerStores.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/Activities/ActivityInfo.h"
#include "Game/Data/Activities/SevenChallengeInfo.h"
#include "Game/Data/Activities/SevenLoginInfo.h"
#include "Game/Data/Blessings/BlessInfo.h"
#include "Game/Data/Book/BookInfo.h"
#include "Game/Data/Hero/HeroInfo.h"
#include "Game/Data/Hero/PropLevelInfo.h"
#include "Game/Data/Hero/RoleInfo.h"
#include "Game/Data/Institute/InstituteInfo.h"
#include "Game/Data/Items/GearInfo.h"
#include "Game/Data/Items/PartnerInfo.h"
#include "Game/Data/Items/SkillInfo.h"
#include "Game/Data/Mail/BulletinBoardInfo.h"
#include "Game/Data/Mail/MailBoxInfo.h"
#include "Game/Data/Mine/MineInfo.h"
#include "Game/Data/Offers/CardInfo.h"
#include "Game/Data/Offers/FundsInfo.h"
#include "Game/Data/Offers/PassInfo.h"
#include "Game/Data/Progress/FlyBoxInfo.h"
#include "Game/Data/Progress/GuideInfo.h"
#include "Game/Data/Progress/LevelInfo.h"
#include "Game/Data/Progress/PlayerInfo.h"
#include "Game/Data/Quests/DailyTaskInfo.h"
#include "Game/Data/Quests/MainLineInfo.h"
#include "Game/Data/Quests/QuestInfo.h"
#include "Game/Data/Relics/RelicInfo.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Game/Data/Shops/ShopInfo.h"
#include "Game/Data/Talents/TalentInfo.h"
#include "Game/Data/Traits/TraitInfo.h"
#include "Game/Data/Wallet/AssetsInfo.h"

namespace Game::inline Data
{

// Both references share one object, so what is loaded through the list is what the typed member
// shows.
template <class Store>
void PlayerStores::Add(Ref<Store>& store)
{
    store = New<Store>();
    m_stores.emplace_back(store);
}

void PlayerStores::CreateStores()
{
    // The order of these calls becomes the load order.
    Add(AssetsInfo);
    Add(MainLineInfo);
    Add(LevelInfo);
    Add(RoleInfo);
    Add(GearInfo);
    Add(BookInfo);
    Add(QuestInfo);
    Add(ShopDataInfo);
    Add(DailyTaskInfo);
    Add(BlessInfo);
    Add(TraitInfo);
    Add(RelicInfo);
    Add(PropLevelInfo);
    Add(SkillInfo);
    Add(PartnerInfo);
    Add(ShopInfo);
    Add(TalentInfo);
    Add(InstituteInfo);
    Add(MineInfo);
    Add(PassInfo);
    Add(ActivityInfo);
    Add(SevenChallengeInfo);
    Add(FlyBoxInfo);
    Add(PlayerInfo);
    Add(MailBoxInfo);
    Add(SevenLoginInfo);
    Add(GuideInfo);
    Add(BulletinBoardInfo);
    Add(FundsInfo);
    Add(CardInfo);

    // The bare name means the member here and hides the class, hence `Data::`.
    HeroInfo = New<Data::HeroInfo>();
}

void PlayerStores::DestroyStores()
{
    // The list is emptied before the first Destroy, so code that runs during the teardown finds no
    // stores in AllStores instead of some already destroyed.
    for (const Ref<GameData>& store : std::exchange(m_stores, {}))
        Destroy(store);
    Destroy(HeroInfo);
}

Checked<GameData> PlayerStores::FindGameData(std::string_view dataName) const
{
    for (const Ref<GameData>& store : m_stores)
    {
        if (store->GetDataName() == dataName)
            return store.Get();
    }
    // The message carries the name that was asked for, so a misspelt one shows up in the error.
    return Checked<GameData>::Missing(Format("no data object \"{0}\"", dataName));
}

void PlayerStores::CheckSavedTables()
{
    for (const char* table : {"hero", "gear", "collection", "blessType", "traitCost", "relic", "skill", "partner",
                              "Mastery", "mineResearch", "Guide", "quest", "shop", "pass", "fundsRewards",
                              "sevenChallenge", "sevenReward", "sevenLogin", "mailbox"})
    {
        // The first incomplete table ends the check: if "gear" and "relic" both are, the error
        // names only gear.
        if (!Tables().IsComplete(table))
            throw Error(Format("Cannot load the player: table {0} is incomplete", table));
    }
}

}
