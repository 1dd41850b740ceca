#include "platform/desktop/SystemMessage.h"

#include <clocale>

#include <SDL.h>

namespace brindlemar {

void ShowSystemMessage(const std::string& title, const std::string& message) {
    // The box draws text in the encoding of the locale, and the game's texts are UTF-8 whatever the player's locale.
    if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "");
    // A player who started the game from the desktop never sees standard error, so this is their only word of it.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace brindlemar
