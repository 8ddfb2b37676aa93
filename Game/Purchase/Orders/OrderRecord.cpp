#include "Game/Purchase/Orders/OrderRecord.h"

#include "Engine/Core/Service.h"
#include "Game/Net/GameNetManager.h"
#include "Game/Purchase/Orders/BackEndRecord.h"
#include "Game/Purchase/Orders/JournalRecord.h"
#include "Game/Purchase/Orders/OrderJournal.h"

namespace Game::inline Purchase
{
namespace
{

/// Both forms live as long as the runtime, so that a login that changes the form ends no task of the other's.
struct ChosenRecord : Service<ChosenRecord>
{
    JournalRecord Journal;
    BackEndRecord BackEnd;
    OrderRecord* Record = &Journal;
};

}

void OrderRecord::Choose(bool backEndSettles)
{
    ChosenRecord& chosen = ChosenRecord::Get();
    chosen.Record = backEndSettles ? static_cast<OrderRecord*>(&chosen.BackEnd) : &chosen.Journal;
}

OrderRecord& OrderRecord::Get()
{
    return *ChosenRecord::Get().Record;
}

Replayed OrderRecord::PutKeptTexts(OrderedMap<std::string, std::string>& allData)
{
    return OrderJournal::Get().Texts().Replay(allData);
}

std::optional<std::string> OrderRecord::DropKeptText(const std::string& dataName)
{
    return OrderJournal::Get().Texts().DropUnsaved(dataName);
}

bool OrderRecord::MaySend(const std::string& dataName, const std::string& text)
{
    return OrderJournal::Get().Texts().Sending(dataName, text);
}

void OrderRecord::Confirmed(const std::string& dataName, const std::string& text)
{
    OrderJournal::Get().Texts().Confirmed(dataName, text);
}

bool OrderRecord::Awaits(const std::string& dataName)
{
    return OrderJournal::Get().Texts().Awaits(dataName);
}

void OrderRecord::ForgetAll()
{
    OrderJournal::Get().Clear();
}

bool OrderRecord::NeverSaved(int status, bool isEmptyText)
{
    // A back end that answers a store never saved with an empty text says nothing of the store by a 404: that is a
    // gateway or a missing route. Elsewhere a 404 is all that says "never saved".
    if (status == HttpStatus::NotFound)
        return !GameNetManager::Instance()->AnswersUnsavedAsEmpty();
    return status == HttpStatus::Ok && isEmptyText;
}

}
