#pragma once

// Builds every simulated screen of the adjustment program from the tables of
// the catalogue, registers "main", "options" and "tip", and shows the main
// frame. Needs the current value source and the tip window.
void BuildScreens();
