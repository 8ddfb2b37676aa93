/*
 * Cuts a saved text into entries and reads each in a try block of its own, so that a bad one does
 * not end the loop.
 */
#include "Game/Data/SavedEntries.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Game/Configs/RowTexts.h"

namespace Game::inline Data
{

void ReadSavedEntries(std::string_view what, std::string_view text, size_t width,
                      const std::function<void(std::vector<std::string> fields)>& read)
{
    for (const std::string& entry : Split(text, ';', EmptyPieces::Skip))
    {
        try
        {
            // Whatever `read` changed before it threw stays changed, so it should parse all its
            // fields before it stores any.
            read(SplitAtLeast(entry, width));
        }
        catch (const Error& failure)
        {
            Log::Error(Format("Skipped the entry \"{0}\" of {1}: {2}", entry, what, failure.what()));
        }
    }
}

}
