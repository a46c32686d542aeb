# The relation of implicit-relation.vlt, x^2+y^2-4+sin(x y) = 0, for gnuplot's
# png terminal: its zero contour on a grid of one sample every 4 pixels of the
# 1280 x 800 drawing area (ScanWidth 4).
set terminal png size 1281,801
set output ARG1
set xrange [-8:8]
set yrange [-5:5]
set samples 320,200
set isosamples 320,200
set contour base
set cntrparam levels discrete 0
unset surface
set view map
unset key
splot x**2 + y**2 - 4 + sin(x*y)
