# The program's defaults, each written once: the model, kelvor-sim's usage text and the window
# definitions all take them from the files configured here.
set(KELVOR_DEFAULT_TARGET "Zuppel was wrong.")
set(KELVOR_DEFAULT_FOOD 80)
# The tank's size in pixels: the tank window's design size, and kelvor-sim's tank.
set(KELVOR_DEFAULT_TANK_WIDTH 643)
set(KELVOR_DEFAULT_TANK_HEIGHT 344)

configure_file(${CMAKE_CURRENT_LIST_DIR}/defaults.h.in ${CMAKE_BINARY_DIR}/generated/kelvor/defaults.h
               @ONLY)
