// Showing a clicked term in WebBrowser1. Not built yet.
#include "Unit1.h"

void TForm1::DBGrid1CellClick() {}
