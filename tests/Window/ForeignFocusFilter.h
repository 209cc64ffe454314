#pragma once

#include <SDL.h>

// The windowed tests of a run share one virtual display, so another test's new window takes the focus from
// ours and the game pauses as a player's would. While this lives, only the focus changes a test pushes
// itself reach the game.
class ForeignFocusFilter {
public:
    ForeignFocusFilter() { SDL_SetEventFilter(&Filter, this); }
    ~ForeignFocusFilter() { SDL_SetEventFilter(nullptr, nullptr); }
    ForeignFocusFilter(const ForeignFocusFilter&) = delete;
    ForeignFocusFilter& operator=(const ForeignFocusFilter&) = delete;

    void PushFocusLost() {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        _pushing = true;
        SDL_PushEvent(&e);
        _pushing = false;
    }

private:
    static int SDLCALL Filter(void* self, SDL_Event* e) {
        const bool focus = e->type == SDL_WINDOWEVENT && (e->window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                                                          e->window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        return !focus || static_cast<const ForeignFocusFilter*>(self)->_pushing ? 1 : 0;
    }

    bool _pushing = false;
};
