#include "platform/desktop/SystemMessage.h"

#include <SDL.h>

namespace brindlemar {

void ShowSystemMessage(const std::string& title, const std::string& message) {
    // A player who started the game from the desktop never sees standard error, so this is their only word of it.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace brindlemar
