#include "Game/Purchase/Orders/OrderRecord.h"

#include "Engine/Core/Service.h"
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

OrderJournal& OrderRecord::Texts()
{
    return OrderJournal::Get();
}

}
