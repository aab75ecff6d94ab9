// The term list behind DBGrid1: full list, title search, wheel navigation.
// Not built yet: the window starts with an empty grid.
#include "Unit1.h"

void TForm1::Button_RefreshClick() {}

void TForm1::Button_SearchClick() {}

void TForm1::HookGridWheel() {}
