#pragma once
// Whether the desktop has a window manager that full-screens a window when
// asked. On X without one (a bare X server, a kiosk), SDL's request goes
// unanswered: SDL then believes the window fills the screen while it keeps
// its size, so the window must cover the screen itself.

struct SDL_Window;

bool window_manager_full_screens(SDL_Window* window);
