# CMake generated Testfile for 
# Source directory: /work/wt/web/build-web/deps/src/libpng1.6
# Build directory: /work/wt/web/build-web/deps/obj/libpng
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
