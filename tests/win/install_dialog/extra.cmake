# The layout test once more at 144 DPI, in a Wine prefix of its own: the
# shared prefix stays at 96 DPI whatever happens to this run.
set(WINE_STATE_DIR_wine144 ${CMAKE_BINARY_DIR}/wine-144dpi)
add_wine_prefix(wine144 ${WINE_STATE_DIR_wine144} 144)
use_wine_prefix(wine144)
add_wine_test(win_install_dialog_layout_144dpi win_install_dialog_tests --gtest_filter=InstallPathDialogLayout.*)
set_tests_properties(win_install_dialog_layout_144dpi PROPERTIES ENVIRONMENT LAYOUT_EXPECTED_DPI=144)
use_wine_prefix(wine)
