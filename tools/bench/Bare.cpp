// The yardstick: the least that a program can do to show a background and 600 moving sprites.

#include "Measure.h"

#include <SDL.h>

#include <cmath>

namespace velmora::bench {
namespace {

constexpr int kSprites = 600;
constexpr int kSpriteSize = 48;

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, bool round) {
    std::vector<Uint32> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // In the 48 pixel sprite the centre is (24, 24): the corner (0, 0) is about 33.9 away
            // and clear, while (0, 24) is exactly 24 away and stays opaque.
            const bool clear = round && std::hypot(x - width / 2, y - height / 2) > width / 2;
            pixels.push_back((clear ? 0 : 0xff000000) | (x & 0xff) << 16 | 0x8000 | (y & 0xff));
        }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * sizeof(Uint32));
    // Only the round texture has clear pixels to blend; the background covers what is below it.
    SDL_SetTextureBlendMode(texture, round ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    return texture;
}

void DrawFrame(SDL_Renderer* renderer, SDL_Texture* background, SDL_Texture* sprite, int frame) {
    SDL_PumpEvents();
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, background, nullptr, nullptr);
    for (int i = 0; i < kSprites; ++i) {
        // The remainders keep the sprites wholly inside the window, with x from 0 to 491 and y
        // from 0 to 911. Sprite 6 starts at 534 % 492 = 42 and 942 % 912 = 30, then moves one
        // pixel a frame both ways.
        const SDL_Rect place{(i * 89 + frame) % (kWindowWidth - kSpriteSize),
                             (i * 157 + frame) % (kWindowHeight - kSpriteSize), kSpriteSize, kSpriteSize};
        SDL_RenderCopy(renderer, sprite, nullptr, &place);
    }
    SDL_RenderPresent(renderer);
}

int Run(bool firstFrameOnly) {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 ||
        SDL_CreateWindowAndRenderer(kWindowWidth, kWindowHeight, 0, &window, &renderer) != 0) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* background = MakeTexture(renderer, kWindowWidth, kWindowHeight, false);
    SDL_Texture* sprite = MakeTexture(renderer, kSpriteSize, kSpriteSize, true);
    DrawFrame(renderer, background, sprite, 0);
    // A reading of the monotonic clock, not a duration: the process that launched this one
    // subtracts its own earlier reading.
    Tell("shown", Milliseconds());

    if (!firstFrameOnly) {
        std::vector<double> frames;
        // Frame 0 is left out, so what the first drawing costs does not enter the median.
        for (int frame = 1; frame <= kTimedFrames; ++frame) {
            const double start = Milliseconds();
            DrawFrame(renderer, background, sprite, frame);
            frames.push_back(Milliseconds() - start);
        }
        Tell("frame", Median(frames));
        Tell("peak", Memory("VmHWM:"));
    }
    SDL_Quit();
    return 0;
}

} // namespace
} // namespace velmora::bench

int main(int argc, char** argv) {
    return velmora::bench::Run(argc > 1 && argv[1] == std::string("start"));
}
