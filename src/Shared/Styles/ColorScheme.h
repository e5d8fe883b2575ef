#pragma once

// The colour scheme a view is drawn in.
enum class ColorScheme { light, dark };
