// The page WebBrowser1 shows before the first term. Not built yet: the
// browser starts empty.
#include "Unit1.h"

void TForm1::ShowStartPage() {}
