#pragma once

// Figures and dates as the game's language writes them, read as English writes them.

#include <string>

namespace drive {

/// A date as the game's culture writes it, as English writes it: "2 janv., 00:00" reads "Jan 2, 12:00 AM", a clock
/// after a comma being the twelve-hour one that English dates show, and "15 juin\n 13:01" reads "Jun 15\n 13:01".
std::string datesInEnglish(std::string text);
/// A day in figures as the game's language writes it, "14/11/2023" in French, as English writes the same text of the
/// game, "2023-11-14": the year, the month and the day in the places that each gives them.
std::string dayInFiguresInEnglish(std::string text);
/// A figure as the game's language writes it, as English writes it: "25 000", "2,5" and "2j" read "25,000", "2.5" and
/// "2d", with a place on the map, "(410,410)" or "( 410,410 )", as it stands in every language, and its dates read
/// as English writes them, a day in figures too: "14/11/2023" reads "2023-11-14".
std::string figuresInEnglish(std::string text);

}  // namespace drive
