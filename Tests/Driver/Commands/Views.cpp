/*
 * Opens a view by name and lists the open ones. Opening takes time: the session runs until the
 * view queue is at rest, and the view is looked up after that.
 */
#include "Framework/Runtime/UI/UIManager.h"
#include "Tests/Driver/Script.h"

#include <iostream>

namespace Driver
{
namespace
{

void Open(Session& session, const Arguments& arguments)
{
    Screens().OpenViewByName(arguments[0]);
    session.WaitUntil([] { return !Screens().HaveProcessingView(); }, "the view");
    session.Step();
    // The queue also comes to rest when nothing opened, so this lookup decides whether the line
    // succeeds.
    if (!Screens().GetOpenedViewByName(arguments[0]))
        throw Error("it did not open");
}

void PrintViews(Session& /*session*/, const Arguments& /*arguments*/)
{
    for (const Ref<UIView>& view : Screens().OpenedViews())
        std::cout << view->GetName() << '\n';
}

const bool Added = AddCommands({
    {"open VIEW", "open a view that takes no argument, and wait for its animation", Open},
    {"views", "print the open views", PrintViews},
});

}
}
