#include "app/Maingf.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    try {
        return qel::RunGradientFillExample(argc, argv);
    } catch (const std::exception& e) {
        // Only a fault in start-up gets here: the loop reports handler errors itself.
        std::fprintf(stderr, "gradfill-demo: %s\n", e.what());
        return 1;
    }
}
