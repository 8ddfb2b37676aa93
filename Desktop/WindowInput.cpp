/*
 * Turns SDL events into calls on the engine's Input and Runtime. The constructor lends Input its
 * two clipboard functions. Poll then empties SDL's queue through Report, which passes key presses
 * on to ReportKey, and last of all matches SDL's text input mode to what Input wants after those
 * events.
 */
#include "Desktop/WindowInput.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Input/Input.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Views/Menu/GMView.h"

#include <SDL.h>

namespace Desktop
{
namespace
{

struct KeyBinding
{
    SDL_Keycode Key;
    EditKey Means;
    // Set for the letter shortcuts, so that a plain "a" or "c" presses no edit key and reaches
    // Input only as typed text.
    bool NeedsControl = false;
};

constexpr KeyBinding KeyBindings[] = {
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},  {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},      {SDLK_END, EditKey::End},
    {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter}, {SDLK_ESCAPE, EditKey::Escape},
    {SDLK_a, EditKey::SelectAll, true},   {SDLK_c, EditKey::Copy, true},   {SDLK_x, EditKey::Cut, true},
    {SDLK_v, EditKey::Paste, true},
};

void ReportKey(const SDL_Keysym& key)
{
#ifdef DORVO_DEBUG
    // F1 has no entry in the table below, so this shortcut never doubles as an edit key.
    if (key.sym == SDLK_F1 && Game::Player().HeroInfo)
        Game::Screens().OpenView<Game::GMView>();
#endif
    for (const KeyBinding& binding : KeyBindings)
    {
        // Either Ctrl or the GUI key (Command on a Mac) will do. Bindings without NeedsControl
        // ignore modifiers, so Shift+Left still reports Left.
        if (binding.Key == key.sym && (!binding.NeedsControl || (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0))
            Input::Get().PressKey(binding.Means);
    }
}

void Report(const SDL_Event& event, const Window& window)
{
    Input& input = Input::Get();
    switch (event.type)
    {
    case SDL_QUIT: Engine::Runtime::Current().RequestQuit(); break;
    case SDL_MOUSEMOTION: input.MovePointer(window.ToScreen({event.motion.x, event.motion.y})); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            break;
        // The pointer moves first, so that the press or release lands where the click was even if
        // no motion event came before it.
        input.MovePointer(window.ToScreen({event.button.x, event.button.y}));
        event.button.state == SDL_PRESSED ? input.Press() : input.Release();
        break;
    case SDL_MOUSEWHEEL: input.Scroll({event.wheel.preciseX, event.wheel.preciseY}); break;
    case SDL_TEXTINPUT: input.Type(event.text.text); break;
    case SDL_KEYDOWN: ReportKey(event.key.keysym); break;
    default: break;
    }
}

}

// Keeps only a reference, so the window must outlive this object.
WindowInput::WindowInput(const Window& window) : m_window(window)
{
    // The click that brings the window to the front is a touch like any other.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    Input::Get().WriteClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
    Input::Get().ReadClipboard = [] {
        // SDL hands over a buffer that the caller must release with SDL_free, hence the custom
        // deleter; the text is copied out before that happens.
        const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
        return std::string(text ? text.get() : "");
    };
}

void WindowInput::Poll() const
{
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        Report(event, m_window);

    // Only while something takes text, or an input method would pop up over the game.
    if (const bool wanted = Input::Get().WantsText(); wanted != (SDL_IsTextInputActive() == SDL_TRUE))
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}
