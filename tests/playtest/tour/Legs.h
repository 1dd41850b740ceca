#pragma once

namespace brindlemar {

class Tourist;

/// The parts of the tour. Each starts from saves of its own, so any can be walked alone.
namespace Legs {

constexpr int kAgeCount = 6;

void Menu(Tourist& tourist);
void Settings(Tourist& tourist);
/// What the player is told of a damaged save and of a disk that takes no writes.
void Saves(Tourist& tourist);
void Evolution(Tourist& tourist);

void Weapons(Tourist& tourist);
void Heroes(Tourist& tourist);
void PermanentCards(Tourist& tourist);

void Shop(Tourist& tourist);
void Quests(Tourist& tourist);
void Wheel(Tourist& tourist);

void Tutorial(Tourist& tourist);

void Run(Tourist& tourist);
void RunCards(Tourist& tourist);
void Bosses(Tourist& tourist);
void Ages(Tourist& tourist);

}  // namespace Legs

}  // namespace brindlemar
