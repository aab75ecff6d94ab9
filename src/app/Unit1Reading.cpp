// Reading in the term view beyond the window's design (TermReading.h).
#include "Unit1.h"

#include "TermReading.h"

void TForm1::PrepareReading()
{
    reading_ = std::make_unique<TermReading>(*this);
}
