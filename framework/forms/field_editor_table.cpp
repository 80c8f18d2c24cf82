// The shared build's differences of the field editor: the bar keys it maps
// to codes, by layout, and the screens that take only digits.
#include "framework/forms/field_editor.h"

namespace {

constexpr uint8_t ESC = KEY_ESC, F1 = KEY_F1, F2 = KEY_F2, F3 = KEY_F3, F4 = KEY_F4, F6 = KEY_F6, F7 = KEY_F7,
                  F8 = KEY_F8, F9 = KEY_F9, F10 = KEY_F10;

const BarKeyZone BAR_ZONES[] = {
    {4, ESC, 100, 144},  {4, F2, 232, 276},   {4, F3, 364, 408},   {4, F10, 496, 540},
    {5, F6, 298, 342},
    {8, ESC, 219, 263},  {8, F10, 364, 408},
    {14, ESC, 45, 89},   {14, F1, 128, 172},  {14, F2, 212, 256},  {14, F4, 294, 338},
    {14, F8, 376, 420},  {14, F9, 460, 504},  {14, F10, 544, 588},
    {30, ESC, 74, 118},  {30, F2, 184, 228},  {30, F8, 294, 338},  {30, F9, 404, 448},  {30, F10, 514, 558},
    {40, ESC, 164, 208}, {40, F2, 259, 303},  {40, F8, 354, 398},  {40, F9, 449, 493},  {40, F10, 544, 588},
    {45, ESC, 135, 179}, {45, F1, 206, 250},  {45, F2, 277, 321},  {45, F4, 348, 392},
    {45, F8, 419, 463},  {45, F9, 490, 534},  {45, F10, 561, 605},
    {54, ESC, 61, 105},  {54, F2, 156, 200},  {54, F7, 251, 295},  {54, F8, 346, 390},
    {54, F9, 441, 485},  {54, F10, 536, 580},
    {55, ESC, 39, 84},   {55, F1, 113, 157},  {55, F2, 187, 231},  {55, F4, 261, 305},
    {55, F7, 335, 379},  {55, F8, 409, 453},  {55, F9, 483, 527},  {55, F10, 557, 601},
};

const int16_t DIGIT_SCREENS[] = {1111, 2222, 7777, 8888};

}  // namespace

const FieldEditorBuild shared_field_editor = {
    BAR_ZONES, sizeof(BAR_ZONES) / sizeof(BAR_ZONES[0]), DIGIT_SCREENS,
    sizeof(DIGIT_SCREENS) / sizeof(DIGIT_SCREENS[0]),
};
