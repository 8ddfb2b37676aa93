#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Game/Purchase/Orders/JournalEntry.h"
#include "Game/Purchase/Orders/OrderRecord.h"

#include <string>
#include <string_view>
#include <vector>

namespace Game::inline Purchase
{

/// How the journal knows one text from another without keeping the back end's.
std::string TextDigest(std::string_view text);

/// The load's step of the kept texts: puts those of granted orders in place of the back end's `allData` where the
/// back end still holds the text that they were made on, and answers the stores to upload. Over a newer save of
/// another device, the order is shipped again instead, to be granted on that save (or left to the back end's list,
/// where it lists it); a text that the back end holds already is done. `backEndTexts` becomes the digests of what the
/// back end holds; `changed` says whether the entries need writing.
Replayed ReplayKeptTexts(std::vector<JournalEntry>& entries, OrderedMap<std::string, std::string>& backEndTexts,
                         OrderedMap<std::string, std::string>& allData, bool& changed);

}
