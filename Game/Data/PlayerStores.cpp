#include "Game/Data/PlayerStores.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/Blessings/BlessInfo.h"
#include "Game/Data/Book/BookInfo.h"
#include "Game/Data/Hero/HeroInfo.h"
#include "Game/Data/Hero/PropLevelInfo.h"
#include "Game/Data/Hero/RoleInfo.h"
#include "Game/Data/Institute/InstituteInfo.h"
#include "Game/Data/Items/GearInfo.h"
#include "Game/Data/Items/PartnerInfo.h"
#include "Game/Data/Items/SkillInfo.h"
#include "Game/Data/Mine/MineInfo.h"
#include "Game/Data/Progress/FlyBoxInfo.h"
#include "Game/Data/Progress/GuideInfo.h"
#include "Game/Data/Progress/LevelInfo.h"
#include "Game/Data/Progress/PlayerInfo.h"
#include "Game/Data/Relics/RelicInfo.h"
#include "Game/Data/Talents/TalentInfo.h"
#include "Game/Data/Traits/TraitInfo.h"
#include "Game/Data/Wallet/AssetsInfo.h"

namespace Game::inline Data
{

template <class Store>
void PlayerStores::Add(Ref<Store>& store)
{
    store = New<Store>();
    m_stores.emplace_back(store);
}

void PlayerStores::CreateStores()
{
    Add(AssetsInfo);
    // TODO(MainLineInfo): Add(MainLineInfo);
    Add(LevelInfo);
    Add(RoleInfo);
    Add(GearInfo);
    Add(BookInfo);
    // TODO(QuestInfo): Add(QuestInfo);
    // TODO(ShopDataInfo): Add(ShopDataInfo);
    // TODO(DailyTaskInfo): Add(DailyTaskInfo);
    Add(BlessInfo);
    Add(TraitInfo);
    Add(RelicInfo);
    Add(PropLevelInfo);
    Add(SkillInfo);
    Add(PartnerInfo);
    // TODO(ShopInfo): Add(ShopInfo);
    Add(TalentInfo);
    Add(InstituteInfo);
    Add(MineInfo);
    // TODO(PassInfo): Add(PassInfo);
    // TODO(ActivityInfo): Add(ActivityInfo);
    // TODO(SevenChallengeInfo): Add(SevenChallengeInfo);
    Add(FlyBoxInfo);
    Add(PlayerInfo);
    // TODO(MailBoxInfo): Add(MailBoxInfo);
    // TODO(SevenLoginInfo): Add(SevenLoginInfo);
    Add(GuideInfo);
    // TODO(BulletinBoardInfo): Add(BulletinBoardInfo);
    // TODO(FundsInfo): Add(FundsInfo);
    // TODO(CardInfo): Add(CardInfo);

    HeroInfo = New<Data::HeroInfo>();
}

void PlayerStores::DestroyStores()
{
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
    return Checked<GameData>::Missing(Format("no data object \"{0}\"", dataName));
}

void PlayerStores::CheckSavedTables()
{
    for (const char* table : {"hero", "gear", "collection", "blessType", "traitCost", "relic", "skill", "partner",
                              "Mastery", "mineResearch", "Guide"})
    {
        if (!Tables().IsComplete(table))
            throw Error(Format("Cannot load the player: table {0} is incomplete", table));
    }
}

}
