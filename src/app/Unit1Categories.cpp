// The category picker. Not built yet: its lists stay empty.
#include "Unit1.h"

void TForm1::Button_Get_DBClassNameClick() {}

void TForm1::Button1Click() {}

void TForm1::ListBox_ClassNameClick() {}
