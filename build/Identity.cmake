# The plug-in's identity: every other file takes these values from here.
set(TONVISOR_PLUGIN_NAME "Tonvisor")
set(TONVISOR_COMPANY_NAME "Varnel")
set(TONVISOR_VERSION "1.3.5")
set(TONVISOR_MANUFACTURER_CODE "VRNL")
set(TONVISOR_PLUGIN_CODE "KOLV")
set(TONVISOR_PRODUCT_NAME "Varnel_Tonvisor")
set(TONVISOR_AAX_IDENTIFIER "com.Varnel.Tonvisor")
set(TONVISOR_VST3_CATEGORIES Fx Analyzer)

# The maker's web site (HTTPS). Empty means: no version check request and no web link.
set(TONVISOR_MAKER_SITE "" CACHE STRING "HTTPS address of the maker's web site; empty turns the version check and the web link off")
