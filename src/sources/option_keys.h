#pragma once

// The one option: "1" when tips follow the pointer, "0" (the default) when
// they show only on a click.
inline constexpr char onmove_option[] = "ONMOVE";
