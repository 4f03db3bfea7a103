// The floor under the game's start: a program that opens the game's window and renderer
// the way the game does, clears and presents once, and does nothing else. The table times
// it as it times the game, so the start reads against what SDL's window and renderer cost
// on this machine.
// With --hold it only connects to the display and stays until its input closes: a desktop
// keeps clients on its display server, which then never starts over between two programs'
// starts, and the table keeps this one on it while it times them.
#include <SDL.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--hold") == 0) {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
        std::puts("held");
        std::fflush(stdout);
        while (std::getchar() != EOF) {
        }
        SDL_Quit();
        return 0;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Fifteen Rooms", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 540,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    return 0;
}
