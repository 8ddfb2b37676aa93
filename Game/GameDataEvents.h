/*
 * Names the events through which parts of the game tell each other of changes without calling each
 * other. Sender and listener share only the key, so both must keep to the payload given above its
 * group; a constant moved to another group needs its senders and listeners changed with it. Each
 * text must stay unique, or two events would share one key.
 */
#pragma once

#include "Game/Namespaces.h"

#include <string_view>

/// The keys of the game's events, grouped by their payloads.
namespace Game::GameDataEvents
{

// The data name, a text.
inline constexpr std::string_view GAME_DATA_CHANGED = "GameDataChanged";

// An int; SHOP_DATA_CHANGED may also have none.
inline constexpr std::string_view DAY_SPAN = "DaySpan";
inline constexpr std::string_view SIX_COLICK_SPAN = "Six_Clock_Span";
// Carries one int, while MAIN_BOTTOM_CHANGE, so close in name, carries a vector<int>; a listener
// of one cannot read the payload of the other.
inline constexpr std::string_view MAIN_BOTTOM_CUR_CHANGE = "MainBottomCurChange";
// A listener has to check that there is a payload before it reads the int.
inline constexpr std::string_view SHOP_DATA_CHANGED = "ShopDataChanged";

// A float from 0 to 1.
inline constexpr std::string_view LOADING_CHANGED = "LoadingChanged";

// A double.
inline constexpr std::string_view ENEMY_HURT = "Enemy_hurt";
inline constexpr std::string_view ROLE_HURT = "Role_hurt";
// Carries a double like the two hurts, unlike BUFF_DEAD, which carries nothing.
inline constexpr std::string_view ENEMY_DEAD = "Enemy_Dead";

// A bool.
inline constexpr std::string_view FLY_GAMEOBJ_CHANGED = "FlyGameObjChanged";

// A vector<int>: the tab, or the tab and its page.
inline constexpr std::string_view MAIN_BOTTOM_CHANGE = "MainBottomChange";

// The view that has finished opening.
inline constexpr std::string_view VIEW_FINISHED_FOR_GUIDE = "ViewFinishedForGuide";

// No payload.
inline constexpr std::string_view GAME_RESOURCE_CHANGED = "GameResourceChanged";
// This event and those below say only that something happened; a listener has to read the new
// state from its owner.
inline constexpr std::string_view ONLINE_GIFT_CHANGED = "OnlineGiftChanged";
inline constexpr std::string_view GET_CARD = "GetCard";
inline constexpr std::string_view PROP_CHANGE = "PropChange";
inline constexpr std::string_view SKILL_CHANGE = "SkillChange";
inline constexpr std::string_view PARTNER_CHANGE = "PartnerChange";
inline constexpr std::string_view RoleId_CHANGE = "RoleIdChange";
// A key apart from SHOP_DATA_CHANGED: a listener of one does not hear the other.
inline constexpr std::string_view SHOP_CHANGE = "ShopChange";
inline constexpr std::string_view ON_ANY_BUTTON_PRESSED = "OnAnyButtonPressed";
inline constexpr std::string_view GEAR_UP = "GearUp";
inline constexpr std::string_view SHOW_GEAR_REFRESHED = "ShowGearRefreshed";
// Says nothing of which gear is on show, so the listener has to keep track of that itself, as for
// SHOW_GEAR_NEXT.
inline constexpr std::string_view SHOW_GEAR_LAST = "ShowGearLast";
inline constexpr std::string_view SHOW_GEAR_NEXT = "ShowGearNext";
inline constexpr std::string_view PARTNER_UP = "PartnerUp";
inline constexpr std::string_view SKILL_UP = "SkillUp";
inline constexpr std::string_view DUNGEON_CHANGE = "Dungeon_change";
inline constexpr std::string_view RELIC_WEAR_CHANGED = "RelicWearChanged";
inline constexpr std::string_view DAILY_TASK_CHANGED = "DailyTaskChanged";
inline constexpr std::string_view MAINLINE_CHANGED = "MainLineChanged";
inline constexpr std::string_view MAINLINE_FINISHED = "MainLineFinished";
// Separate from DAILY_TASK_CHANGED and MAINLINE_CHANGED; whoever cares about all three must listen
// to all three.
inline constexpr std::string_view QUEST_CHANGED = "QuestChanged";
inline constexpr std::string_view BLESS_CHANGED = "BlessChanged";
inline constexpr std::string_view BATTLE_PAUSE = "BattlePause";
// Does not say which BATTLE_PAUSE it answers, so a listener that must tell overlapping pauses
// apart has to count them.
inline constexpr std::string_view BATTLE_CONTINUE = "BattleContinue";
inline constexpr std::string_view GUIDE_START = "GuideStart";
inline constexpr std::string_view GUIDE_OVER = "GuideOver";
inline constexpr std::string_view DO_GUIDE = "DoGuide";
inline constexpr std::string_view TRAIT_CHANGED = "TraitChanged";
inline constexpr std::string_view COMBAT_CHANGED = "CombatChanged";
inline constexpr std::string_view BUFF_DEAD = "Buff_Dead";
// The rewards themselves are not in the event and have to reach the listener another way.
inline constexpr std::string_view MINE_REWARDS = "MineRewards";
inline constexpr std::string_view REFRESH_MAIN_RED = "Refresh_Main_Red";
inline constexpr std::string_view MAIL_CHANGE = "Mail_Change";
inline constexpr std::string_view LEVEL_BATTLE_PASS = "Level_Battle_pass";
inline constexpr std::string_view PARTNER_EQUIP_STATUS = "PartnerEquipStatus";
inline constexpr std::string_view SKILL_EQUIP_STATUS = "SkillEquipStatus";
inline constexpr std::string_view MAIN_BTN_REFRESH = "Main_btn_Refresh";
inline constexpr std::string_view LIMIT_PACKAGE = "LimitPackage";
inline constexpr std::string_view BUY_CARD = "BuyCard";

}
