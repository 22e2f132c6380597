/*
 * Turns SDL's events into raw inputs and adds them to one queue in the order in which they come.
 * Key events and changes of focus refresh modifiers_, and pointer and wheel inputs carry its
 * latest value, since SDL's mouse events bring none. Events must therefore be translated in the
 * order in which SDL gives them. Types without a case are ignored.
 */
#include "runtime/host/SdlInput.hpp"

#include "runtime/core/Handle.hpp"

namespace kestrin {

namespace {

// One notch gives 3 lines, and half a notch from a finer wheel or a touchpad gives 1.5.
constexpr double linesPerWheelNotch = 3;

// The left and right keys of a pair become one key, as do both Enter keys.
constexpr std::pair<SDL_Keycode, Key> namedKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_TAB, Key::Tab},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control},
    {SDLK_RCTRL, Key::Control},
    {SDLK_LALT, Key::Alt},
    {SDLK_RALT, Key::Alt},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_SPACE, Key::Space},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_END, Key::End},
    {SDLK_HOME, Key::Home},
    {SDLK_LEFT, Key::Left},
    {SDLK_UP, Key::Up},
    {SDLK_RIGHT, Key::Right},
    {SDLK_DOWN, Key::Down},
    {SDLK_DELETE, Key::Delete},
};

// The named keys are looked up first, then Latin letters and digits, then the key's place. SDLK_c
// lies two after SDLK_a and so gives 'A' + 2, which is 'C'. Only codes beyond SDLK_DELETE go by
// place, so punctuation that a Latin layout puts where another has a letter stays Unknown.
Key toKey(const SDL_Keysym& symbol) {
    for (const auto& [code, key] : namedKeys) {
        if (code == symbol.sym)
            return key;
    }
    if (symbol.sym >= SDLK_a && symbol.sym <= SDLK_z)
        return Key{'A' + (symbol.sym - SDLK_a)};
    // SDL's codes for the digits are their ASCII codes, so they serve as they are: SDLK_7 is 55,
    // which is '7'.
    if (symbol.sym >= SDLK_0 && symbol.sym <= SDLK_9)
        return Key{symbol.sym};
    // On a keyboard without Latin letters, shortcuts such as Ctrl+C go by the key's place.
    if (symbol.sym > SDLK_DELETE && symbol.scancode >= SDL_SCANCODE_A && symbol.scancode <= SDL_SCANCODE_Z)
        return Key{'A' + (symbol.scancode - SDL_SCANCODE_A)};
    return Key::Unknown;
}

// Each mask covers the left and the right key, so either one sets the flag.
Modifiers toModifiers(unsigned bits) {
    return {.shift = (bits & KMOD_SHIFT) != 0, .ctrl = (bits & KMOD_CTRL) != 0, .alt = (bits & KMOD_ALT) != 0};
}

} // namespace

void SdlInput::translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        addPointer(raw::Pointer::Action::Move, event.motion.x, event.motion.y, event.motion.timestamp);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        translateButton(event.button);
        break;
    case SDL_MOUSEWHEEL:
        waiting_.add(raw::Wheel{event.wheel.preciseY * linesPerWheelNotch, modifiers_});
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Kept before the keystroke is built, which carries it, as do the pointer and wheel inputs
        // that follow.
        modifiers_ = toModifiers(event.key.keysym.mod);
        waiting_.add(
            raw::Keystroke{toKey(event.key.keysym), event.type == SDL_KEYDOWN, modifiers_, event.key.repeat != 0});
        break;
    case SDL_TEXTINPUT:
        waiting_.add(raw::Text{event.text.text});
        break;
    case SDL_TEXTEDITING:
        waiting_.add(raw::Composition{event.edit.text, event.edit.start});
        break;
    // SDL sends this type for a composition that does not fit into the fixed buffer of
    // SDL_TEXTEDITING. The braces give the handle a scope of its own within the switch.
    case SDL_TEXTEDITING_EXT: {
        // The long composition is ours to free, and copying it into the queue may throw.
        const Handle<char, SDL_free> text(event.editExt.text);
        waiting_.add(raw::Composition{text.get(), event.editExt.start});
        break;
    }
    case SDL_WINDOWEVENT:
        translateWindow(event.window);
        break;
    case SDL_QUIT:
        waiting_.add(raw::Close{});
        break;
    }
}

// SDL counts in milliseconds, so 1500 becomes 1.5 seconds; dividing by a double keeps the
// fraction.
void SdlInput::addPointer(raw::Pointer::Action action, int x, int y, Uint32 milliseconds) {
    waiting_.add(raw::Pointer{action, {double(x), double(y)}, modifiers_, milliseconds / 1000.0});
}

void SdlInput::translateButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT)
        return;
    const bool isPress = event.state == SDL_PRESSED;
    // The release has to enter the queue ahead of the PointerLeft below, so that it is handled
    // while the pointer is still over its target.
    addPointer(isPress ? raw::Pointer::Action::Press : raw::Pointer::Action::Release, event.x, event.y,
               event.timestamp);
    // A lifted finger hovers over nothing.
    if (!isPress && event.which == SDL_TOUCH_MOUSEID)
        waiting_.add(raw::PointerLeft{});
}

void SdlInput::translateWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    // SDL sends this for every change of size, also one that the program made itself, with the
    // width in data1 and the height in data2.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        waiting_.add(raw::Resize{event.data1, event.data2});
        break;
    case SDL_WINDOWEVENT_LEAVE:
        waiting_.add(raw::PointerLeft{});
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Keys that go up or down while another window has the focus send no events here. After
        // Alt+Tab, for one, the kept state could still say that Alt is held, so SDL is asked
        // afresh.
        modifiers_ = toModifiers(SDL_GetModState());
        waiting_.add(raw::Activation{event.event == SDL_WINDOWEVENT_FOCUS_GAINED});
        break;
    }
}

} // namespace kestrin
