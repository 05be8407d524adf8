#include "app/Maingf.h"

#include <cstdio>
#include <exception>

int main() {
    try {
        return qel::RunGradientFillExample();
    } catch (const std::exception& e) {
        // Only a fault in start-up gets here: the loop reports handler errors itself.
        std::fprintf(stderr, "gradfill-demo: %s\n", e.what());
        return 1;
    }
}
