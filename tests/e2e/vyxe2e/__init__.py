"""The end-to-end harness: the help driven on an X server of its own, as a
user drives it, with every step waiting on what the server shows.

xserver   the private Xvfb
managers  the window manager of each mode
xview     windows, geometry, outlines, properties and input on the server
pictures  screen grabs and the embedded pictures, compared pixel for pixel
waiting   waits on a condition with a deadline that says what never happened
run       one scenario: temporary folders, programs, logs, checks, failures
helpapp   the help's own screens: main frame, pages, tips, side dialogs
"""
