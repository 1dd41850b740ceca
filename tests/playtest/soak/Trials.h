#pragma once

/// Attempts to break the game. A trial's number decides everything it does, bar the instant at which a timer kills.
/// Each throws `TrialFailure` or crashes when it succeeds in that, so it is meant for `RunApart`.
namespace brindlemar::Trials {

/// Random input, with restarts and days off. Each sixteen trials meet every pair of switches from a new player's save
/// and from an advanced one.
void Monkey(int number, float seconds);

/// Kills one campaign that many times, checking after each what the disk holds and what the next launch makes of it.
void Kills(int number, int kills);

/// Kills that many launches on a damaged save with a good copy, as they recover it, checking after each that the next
/// start holds all the good copy's progress and that the damage is kept. Odd numbers have a save of some 30 MB.
void Recoveries(int number, int kills);

/// Launches on that many mutations of one played-in data folder, and plays a little. Returns how many went wrong.
/// Launch `first` is the same whatever came before it.
int Launches(int number, int first, int count);

}  // namespace brindlemar::Trials
