#pragma once

#include "Framework/Runtime/Namespaces.h"

// clang-format off
namespace Game
{

using namespace Framework::Runtime;

/// Inline, so that the game's own names need no prefix anywhere inside it.
inline namespace Ad {}
inline namespace Auth {}
inline namespace BattleLogic {}
inline namespace Configs {}
inline namespace Data {}
inline namespace DataReport {}
inline namespace Net {}
inline namespace Purchase {}
inline namespace Utility {}
inline namespace Views {}

}
// clang-format on
