#include "app/Maingf.h"

int main() { return qel::RunGradientFillExample(); }
