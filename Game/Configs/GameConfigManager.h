/*
 * Gathers the game's design tables behind typed getters. The tables enter themselves in one shared
 * TableRegistry as they are built, and later look up their texts there by name. A getter forwards
 * to its table: Find answers a single Row, which may be empty, and All gives the whole collection
 * by reference. Lookups that clamp a level, join two keys or search bands are only declared here.
 * Translations can be read only once start-up has made their table, and the free functions at the
 * end reach the module through Tables().
 */
#pragma once

#include "Framework/Runtime/GameModule.h"
#include "Game/Configs/Records/BattleConfigs.h"
#include "Game/Configs/Records/DungeonConfigs.h"
#include "Game/Configs/Records/GrowthConfigs.h"
#include "Game/Configs/Records/HeroConfigs.h"
#include "Game/Configs/Records/ItemConfigs.h"
#include "Game/Configs/Records/MineConfigs.h"
#include "Game/Configs/Records/ProgressConfigs.h"
#include "Game/Configs/Records/QuestConfigs.h"
#include "Game/Configs/Records/RelicConfigs.h"
#include "Game/Configs/Records/ShopConfigs.h"
#include "Game/Configs/Records/TextConfigs.h"
#include "Game/Configs/Table.h"
#include "Game/Configs/UnkeyedTables.h"

namespace Game::inline Configs
{

/// Owns the design tables. Starting up only loads their texts; the first getter that needs a table parses it, once,
/// and its text stays.
/// A bad row is logged and ends its table, which keeps the rows before it. No getter throws, records never change, and
/// they keep their addresses for as long as the module lives.
class GameConfigManager : public SingletonGameModule<GameConfigManager>
{
public:
    // Builds the mine map tables, which sit in a list because there are many of one shape; the
    // other tables are set up by their member initialisers.
    GameConfigManager();
    ~GameConfigManager() override;

    /// Fails when a label does not load, a table comes twice, or "otherconfig" names no language of its own.
    Task<> Startup() override;

    /// Drops the texts, and the tables of the battle and the items answer nothing from here on.
    Task<> Shutdown() override;

    /// Whether the table has a text and every row of it was read. Parses it if nobody has.
    bool IsComplete(std::string_view tableName) { return m_registry.CacheConfig(tableName); }
    // Tables enter the registry as they are built, so the translation table cannot be among these
    // names before start-up has made it.
    std::vector<std::string> TableNames() const { return m_registry.Names(); }

    /// The keys "" and " " stand for the empty text.
    Row<MultilingualConfig> GetMultilingual(std::string_view md5);

    /// Below 1 reads as 1, except for gear.
    Row<LevelConfig> GetLevel(int index);
    // Only the level is raised, so (3, 0) looks for the row (3, 1). The quality is used as it
    // comes.
    Row<SkillLevelConfig> GetSkillLevel(int quality, int level);
    // Clamps like the skill lookup: (2, -5) looks for the row (2, 1).
    Row<PartnerLevelConfig> GetPartnerLevel(int quality, int level);
    // The level goes into the key unchanged, so (2, 0) looks for a row of level 0 and does not
    // fall back to level 1.
    Row<GearLevelConfig> GetGearLevel(int quality, int level);

    /// The cost band that holds a stat's level.
    Row<PropLevelConfig> GetPronLevel(int level);

    /// The first band that ends deeper than `meter`, or else the last.
    Row<MineConfig> GetMineConfig(int meter);

    /// None for a map without cells.
    Row<std::vector<MineMapConfig>> GetMineMapConfig(std::string_view mineMapName);

    // Texts and constants
    Row<OtherConfig> GetOtherConfig() { return m_otherConfig.Get(); }
    // An unknown key gives an empty Row here. ConstText, ConstDouble and ConstInt go through this
    // getter and throw instead.
    Row<ConstConfig> GetConst(std::string_view key) { return m_constConfig.Find(key); }
    // Word reads its text through this getter, and a caller that wants to cope with an unknown key
    // can test the Row here.
    Row<CustomWordsConfig> GetCustomWorld(std::string_view key) { return m_CustomConfig.Find(key); }
    Row<LanguageConfig> GetLanguage(RowId id) { return m_languageConfig.Find(id); }
    // A reference, not a copy, as with the other getters that give a whole table.
    const Rows<LanguageConfig>& GetLanguageConfig() { return m_languageConfig.All(); }

    // The hero
    Row<HeroConfig> GetHero(RowId id) { return m_heroConfig.Find(id); }
    // The hero rows are closed by Shutdown, so read them before the module goes down.
    const Rows<HeroConfig>& GetHeroConfig() { return m_heroConfig.All(); }
    // Comes from a table of its own, "heroLevelExp", which Shutdown does not close, unlike "hero".
    Row<HeroLevelExpConfig> GetHeroLevelExp(RowId id) { return m_HeroLevelExpConfig.Find(id); }
    const Rows<HeroLevelExpConfig>& GetHeroLevelExpConfig() { return m_HeroLevelExpConfig.All(); }
    // Reads "prop" alone; the cost bands in "propLevel" are searched by GetPronLevel.
    Row<PropConfig> GetProp(RowId id) { return m_propConfig.Find(id); }

    // Gear, skills, partners and relics
    Row<GearConfig> GetGear(RowId id) { return m_gearConfig.Find(id); }
    // Shutdown closes this table together with the gear levels, so both stop answering at the same
    // moment.
    const Rows<GearConfig>& GetGearConfig() { return m_gearConfig.All(); }
    // The skill tables are not closed by Shutdown, while those of gear and partners are.
    Row<SkillConfig> GetSkill(RowId id) { return m_skillConfig.Find(id); }
    const Rows<SkillConfig>& GetSkills() { return m_skillConfig.All(); }
    Row<PartnerConfig> GetPartner(RowId id) { return m_partnerConfig.Find(id); }
    const Rows<PartnerConfig>& GetPartners() { return m_partnerConfig.All(); }
    // The tags have a table of their own, so a bad row in "partner" does not cut them short.
    Row<PartnerTagConfig> GetPartnerTag(RowId id) { return m_partnerTagConfig.Find(id); }
    Row<RelicConfig> GetRelic(RowId id) { return m_RelicConfig.Find(id); }
    const Rows<RelicConfig>& GetRelicConfig() { return m_RelicConfig.All(); }
    // Relics are spread over three tables, each parsed at its own first use. A bad row in
    // "relicLevel" leaves "relic" and "relicCost" whole.
    Row<RelicLevelConfig> GetRelicLevel(RowId id) { return m_RelicLevelConfig.Find(id); }
    const Rows<RelicLevelConfig>& GetRelicLevelConfig() { return m_RelicLevelConfig.All(); }
    Row<RelicCostConfig> GetRelicCost(RowId id) { return m_RelicCostConfig.Find(id); }
    const Rows<RelicCostConfig>& GetRelicCostConfig() { return m_RelicCostConfig.All(); }

    // Talents, traits, blessings and the book
    Row<MasteryConfig> GetMastery(RowId id) { return m_masteryConfig.Find(id); }
    // Gives the rows that were read, which are fewer than the text holds if one of them was bad;
    // IsComplete("Mastery") tells the two cases apart.
    const Rows<MasteryConfig>& GetMasterys() { return m_masteryConfig.All(); }
    Row<TraitConfig> GetTrait(RowId id) { return m_TraitConfig.Find(id); }
    const Rows<TraitConfig>& GetTraitConfig() { return m_TraitConfig.All(); }
    // The four trait tables are parsed separately, so a kind may be found while the costs or
    // levels are incomplete.
    Row<TraitKindConfig> GetTraitKind(RowId id) { return m_TraitKindConfig.Find(id); }
    const Rows<TraitKindConfig>& GetTraitKindConfig() { return m_TraitKindConfig.All(); }
    Row<TraitCostConfig> GetTraitCost(RowId id) { return m_TraitCostConfig.Find(id); }
    const Rows<TraitCostConfig>& GetTraitCostConfig() { return m_TraitCostConfig.All(); }
    Row<TraitLevelConfig> GetTraitLevel(RowId id) { return m_TraitLevelConfig.Find(id); }
    const Rows<TraitLevelConfig>& GetTraitLevelConfig() { return m_TraitLevelConfig.All(); }
    // Levels and types of blessings are separate tables, each looked up by its own id.
    Row<BlessLevelConfig> GetBlessLevel(RowId id) { return m_BlessLevelConfig.Find(id); }
    const Rows<BlessLevelConfig>& GetBlessLevelConfig() { return m_BlessLevelConfig.All(); }
    Row<BlessTypeConfig> GetBlessType(RowId id) { return m_BlessTypeConfig.Find(id); }
    const Rows<BlessTypeConfig>& GetBlessTypeConfig() { return m_BlessTypeConfig.All(); }
    Row<CollectionConfig> GetCollection(RowId id) { return m_CollectionConfig.Find(id); }
    const Rows<CollectionConfig>& GetCollectionConfig() { return m_CollectionConfig.All(); }

    // The main line
    int GetLevelCount() { return m_LevelConfig.Count(); }
    // DorvoEnemyGroup dereferences this answer at once, which is why a wave that names an unknown
    // enemy throws.
    Row<EnemyConfig> GetEnemy(RowId id) { return m_enemyConfig.Find(id); }
    // Closed by Shutdown along with the enemies and the levels.
    Row<BulletConfig> GetBullet(RowId id) { return m_BulletConfig.Find(id); }
    Row<FlyboxConfig> GetFlyBoxConfig(RowId id) { return m_flyBoxConfig.Find(id); }
    const Rows<FlyboxConfig>& GetFlyBoxConfigDic() { return m_flyBoxConfig.All(); }
    // Takes the id as it is; the raising to 1 in GetLevel does not apply here.
    Row<LevelUnlockConfig> GetLevelUnlock(RowId id) { return m_levelUnlockConfig.Find(id); }
    Row<GuideConfig> GetGuide(RowId id) { return m_GuideConfig.Find(id); }
    const Rows<GuideConfig>& GetGuideConfig() { return m_GuideConfig.All(); }

    // Dungeons
    const Rows<BossRushConfig>& GetBossRushDic() { return m_bossRushConfig.All(); }
    Row<BossRushRewardConfig> GetBossRushRewardConfig(RowId id) { return m_bossRushRewardConfig.Find(id); }
    // A bad row ends the reading of its table, so the count then covers only the rows before it.
    int GetBossRushRewardConfigCount() { return m_bossRushRewardConfig.Count(); }
    Row<GoldRushConfig> GetGoldRushConfig(RowId id) { return m_goldRushConfig.Find(id); }
    int GetGoldRushConfigCount() { return m_goldRushConfig.Count(); }
    Row<CaveRushConfig> GetCaveRushConfig(RowId id) { return m_caveRushConfig.Find(id); }
    int GetCaveRushConfigCount() { return m_caveRushConfig.Count(); }
    // Reads the table named "dwarvenKing"; a text called "snowRush" would not serve it.
    Row<DwarvenKingConfig> GetSnowRushConfig(RowId id) { return m_snowRushConfig.Find(id); }
    const Rows<DwarvenKingConfig>& GetSnowRushConfigDic() { return m_snowRushConfig.All(); }

    // The mine
    Row<MineRewardConfig> GetMineReward(RowId id) { return m_mineRewardConfig.Find(id); }
    const Rows<MineRewardConfig>& GetMineRewards() { return m_mineRewardConfig.All(); }
    // Shutdown closes the research table but not the rewards above.
    Row<MineResearchConfig> GetMineResearch(RowId id) { return m_mineResearchConfig.Find(id); }
    const Rows<MineResearchConfig>& GetMineResearchs() { return m_mineResearchConfig.All(); }

    // Shops
    Row<AssetsConfig> GetAsset(RowId id) { return m_assetsConfig.Find(id); }
    const Rows<AssetsConfig>& GetAssetConfig() { return m_assetsConfig.All(); }
    // The shop rows outlast Shutdown if they were parsed before it, while the "assets" rows do
    // not.
    Row<ShopConfig> GetShop(RowId id) { return m_ShopConfig.Find(id); }
    const Rows<ShopConfig>& GetShopConfig() { return m_ShopConfig.All(); }
    Row<SummonWidgetConfig> GetSummonWidget(RowId id) { return m_summonWidgetConfig.Find(id); }
    // Among the shop tables, this one, "summonWidget" and "assets" are closed by Shutdown.
    Row<ChargevipConfig> GetChargevipConfig(RowId id) { return m_chargevipConfig.Find(id); }
    // The text behind this is "fundsRewards", the name to give to IsComplete.
    Row<FundsRewardsConfig> GetFundsRewardsConfig(RowId id) { return m_fundsConfig.Find(id); }
    const Rows<FundsRewardsConfig>& GetFundsRewardConfigDic() { return m_fundsConfig.All(); }
    Row<PassConfig> GetPassConfig(RowId id) { return m_passConfig.Find(id); }
    const Rows<PassConfig>& GetPassConfigDic() { return m_passConfig.All(); }
    // The rewards of a pass are a table apart from "pass", with ids of their own type of row.
    Row<PassRewardsConfig> GetPassRewardConfig(RowId id) { return m_passRewardConfig.Find(id); }
    const Rows<PassRewardsConfig>& GetPassRewardConfigDic() { return m_passRewardConfig.All(); }

    // Quests, events and mail
    Row<QuestConfig> GetQuest(RowId id) { return m_QuestConfig.Find(id); }
    const Rows<QuestConfig>& GetQuestConfig() { return m_QuestConfig.All(); }
    // The seven-day getters read three separate tables: challenges, rewards and logins.
    Row<SevenChallengeConfig> GetSevenChallenge(RowId id) { return m_sevenChallengeConfig.Find(id); }
    const Rows<SevenChallengeConfig>& GetSevenChallenges() { return m_sevenChallengeConfig.All(); }
    Row<SevenRewardConfig> GetSevenReward(RowId id) { return m_sevenRewardConfig.Find(id); }
    const Rows<SevenRewardConfig>& GetSevenRewards() { return m_sevenRewardConfig.All(); }
    Row<SevenLoginConfig> GetSevenLoginConfig(RowId id) { return m_sevenLoginConfig.Find(id); }
    const Rows<SevenLoginConfig>& GetSevenLoginConfigs() { return m_sevenLoginConfig.All(); }
    Row<MailBoxConfig> GetMailBoxConfig(RowId id) { return m_mailBoxConfig.Find(id); }
    const Rows<MailBoxConfig>& GetMailBoxConfigDic() { return m_mailBoxConfig.All(); }
    // Found by id only; there is no getter here for the whole board.
    Row<BulletinBoardConfig> GetBulletinBoardConfig(RowId id) { return m_bulletinBoardConfig.Find(id); }
    Row<GiftCodeConfig> GetGiftCodeConfig(RowId id) { return m_giftCodeConfig.Find(id); }
    const Rows<GiftCodeConfig>& GetGiftCodeConfigDic() { return m_giftCodeConfig.All(); }

private:
    // Takes the completion by value, so that the coroutine still holds it after Startup has
    // returned.
    Task<> LoadTexts(Completion<> started);
    // The label is a copy for the same reason: the coroutine needs it after a suspension, to name
    // it in a failure.
    Task<> LoadLabel(std::string label);

    // Must stay above the tables. Members are built in this order, and each table enters itself
    // here from its constructor and keeps a reference. It is also destroyed after them.
    TableRegistry m_registry;
    // Start-up reads this table between its two loads, to learn the default language.
    OtherTable m_otherConfig{m_registry, "otherconfig"};
    // A list never moves its elements as it grows, and the registry has been given a reference to
    // each.
    std::list<MineMapTable> m_mineMapConfig;

    /// Made at start-up, when "otherconfig" has given its name.
    std::unique_ptr<Table<MultilingualConfig, std::string>> m_multilingualConfig;

    // Looked up by a text key, as are the custom words and the translations.
    Table<ConstConfig, std::string> m_constConfig{m_registry, "const"};
    Table<CustomWordsConfig, std::string> m_CustomConfig{m_registry, "CustomWords"};
    // The key joins both numbers, as the getter's {quality, level} shows, so the same level can
    // occur once for each quality.
    Table<GearLevelConfig, QualityLevel> m_gearLevelConfig{m_registry, "gearLevel"};
    Table<SkillLevelConfig, QualityLevel> m_skillLevelConfig{m_registry, "skillLevel"};
    Table<PartnerLevelConfig, QualityLevel> m_partnerLevelConfig{m_registry, "partnerLevel"};
    // Names no key type and so takes the default one of Table, like the tables below it.
    Table<LanguageConfig> m_languageConfig{m_registry, "language"};
    Table<HeroConfig> m_heroConfig{m_registry, "hero"};
    Table<HeroLevelExpConfig> m_HeroLevelExpConfig{m_registry, "heroLevelExp"};
    Table<PropConfig> m_propConfig{m_registry, "prop"};
    // A key here is one level of its band. GetPronLevel tries the key first and then the limits
    // LevelMin and LevelMax.
    Table<PropLevelConfig> m_propLevelConfig{m_registry, "propLevel"};
    Table<GearConfig> m_gearConfig{m_registry, "gear"};
    Table<SkillConfig> m_skillConfig{m_registry, "skill"};
    Table<PartnerConfig> m_partnerConfig{m_registry, "partner"};
    Table<PartnerTagConfig> m_partnerTagConfig{m_registry, "partnerTag"};
    Table<RelicConfig> m_RelicConfig{m_registry, "relic"};
    Table<RelicLevelConfig> m_RelicLevelConfig{m_registry, "relicLevel"};
    Table<RelicCostConfig> m_RelicCostConfig{m_registry, "relicCost"};
    // The string is the name under which the text is looked up, so it has to agree with the name
    // of the loaded asset and not with that of the member.
    Table<MasteryConfig> m_masteryConfig{m_registry, "Mastery"};
    Table<TraitConfig> m_TraitConfig{m_registry, "trait"};
    Table<TraitKindConfig> m_TraitKindConfig{m_registry, "traitKind"};
    Table<TraitCostConfig> m_TraitCostConfig{m_registry, "traitCost"};
    Table<TraitLevelConfig> m_TraitLevelConfig{m_registry, "traitLevel"};
    Table<BlessLevelConfig> m_BlessLevelConfig{m_registry, "blessLevel"};
    Table<BlessTypeConfig> m_BlessTypeConfig{m_registry, "blessType"};
    Table<CollectionConfig> m_CollectionConfig{m_registry, "collection"};
    // GetLevel raises an index below 1 to 1, so a row with a lower key could not be reached
    // through it.
    Table<LevelConfig> m_LevelConfig{m_registry, "level"};
    Table<EnemyConfig> m_enemyConfig{m_registry, "enemy"};
    Table<BulletConfig> m_BulletConfig{m_registry, "bullet"};
    Table<FlyboxConfig> m_flyBoxConfig{m_registry, "flybox"};
    Table<LevelUnlockConfig> m_levelUnlockConfig{m_registry, "levelUnlock"};
    Table<GuideConfig> m_GuideConfig{m_registry, "Guide"};
    Table<BossRushConfig> m_bossRushConfig{m_registry, "bossRush"};
    Table<BossRushRewardConfig> m_bossRushRewardConfig{m_registry, "bossRushReward"};
    Table<GoldRushConfig> m_goldRushConfig{m_registry, "goldRush"};
    Table<CaveRushConfig> m_caveRushConfig{m_registry, "caveRush"};
    Table<DwarvenKingConfig> m_snowRushConfig{m_registry, "dwarvenKing"};
    // The key is the depth at which a band ends. GetMineConfig stops at the first key above the
    // meter and so relies on ascending keys.
    Table<MineConfig> m_mineConfig{m_registry, "mine"};
    Table<MineRewardConfig> m_mineRewardConfig{m_registry, "mineReward"};
    Table<MineResearchConfig> m_mineResearchConfig{m_registry, "mineResearch"};
    Table<AssetsConfig> m_assetsConfig{m_registry, "assets"};
    Table<ShopConfig> m_ShopConfig{m_registry, "shop"};
    Table<SummonWidgetConfig> m_summonWidgetConfig{m_registry, "summonWidget"};
    Table<ChargevipConfig> m_chargevipConfig{m_registry, "chargevip"};
    Table<FundsRewardsConfig> m_fundsConfig{m_registry, "fundsRewards"};
    Table<PassConfig> m_passConfig{m_registry, "pass"};
    Table<PassRewardsConfig> m_passRewardConfig{m_registry, "passRewards"};
    Table<QuestConfig> m_QuestConfig{m_registry, "quest"};
    Table<SevenChallengeConfig> m_sevenChallengeConfig{m_registry, "sevenChallenge"};
    Table<SevenRewardConfig> m_sevenRewardConfig{m_registry, "sevenReward"};
    Table<SevenLoginConfig> m_sevenLoginConfig{m_registry, "sevenLogin"};
    Table<MailBoxConfig> m_mailBoxConfig{m_registry, "mailbox"};
    Table<BulletinBoardConfig> m_bulletinBoardConfig{m_registry, "BulletinBoard"};
    // A new table needs a line like these and a getter; to be closed at shutdown it must also be
    // added to the list in Shutdown.
    Table<GiftCodeConfig> m_giftCodeConfig{m_registry, "giftcode"};
};

// Dereferences the module's instance, so it may be called only while the module exists.
GameConfigManager& Tables();

/// A custom word in the player's language. Like the constants below, it throws when the key is missing.
const std::string& Word(std::string_view key);

/// A custom word with its "{0}", "{1}"... filled in.
std::string Word(std::string_view key, const auto& first, const auto&... more)
{
    // An unknown key throws in the inner call, before anything is filled in. With the word "{0} of
    // {1}", the arguments 3 and 5 give "3 of 5".
    return Format(Word(key), first, more...);
}

// The reference points into the record and stays good for as long as the module lives.
const std::string& ConstText(std::string_view key);
// Throws for a text that is no number as well as for an unknown key.
double ConstDouble(std::string_view key);

/// The whole part of a constant.
int ConstInt(std::string_view key);

}
