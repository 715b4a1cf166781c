# What each library may include, given to the compiler: no target has the
# source root on its include path. A layer's target sees, under the build
# tree's include/, links to its own folder and to the folders it may include,
# so that an include of a folder above it fails to build. Whoever links a
# layer sees the same folders, as the layer's headers include them, but not
# the headers its folder keeps to itself.

set(KVD_INCLUDE_VIEWS ${CMAKE_BINARY_DIR}/include)

# The headers and subfolders of FOLDER that other folders see: links in
# include/shown/FOLDER to all of them but the INTERNAL ones.
function(kvd_shown_folder folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "INTERNAL")
    set(source ${PROJECT_SOURCE_DIR}/${folder})
    set(shown ${KVD_INCLUDE_VIEWS}/shown/${folder})
    foreach(header IN LISTS arg_INTERNAL)
        if(NOT EXISTS ${source}/${header})
            message(FATAL_ERROR "${folder}/${header}, named internal, does not exist")
        endif()
    endforeach()
    # Removes the links, never what they point to.
    file(REMOVE_RECURSE ${shown})
    file(MAKE_DIRECTORY ${shown})
    file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${source} ${source}/*)
    foreach(entry IN LISTS entries)
        if(NOT entry IN_LIST arg_INTERNAL AND (entry MATCHES "\\.h$" OR IS_DIRECTORY ${source}/${entry}))
            file(CREATE_LINK ${source}/${entry} ${shown}/${entry} SYMBOLIC)
        endif()
    endforeach()
endfunction()

# kvd_layer(TARGET FOLDER [MAY_INCLUDE folder...] [INTERNAL header...])
# TARGET, built from FOLDER, includes its own folder and those after
# MAY_INCLUDE; the INTERNAL headers of FOLDER are included by FOLDER alone.
# The table goes to the layering test, which checks the headers too.
function(kvd_layer target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "MAY_INCLUDE;INTERNAL")
    kvd_shown_folder(${folder} INTERNAL ${arg_INTERNAL})
    set(own ${KVD_INCLUDE_VIEWS}/${target}/own)
    set(users ${KVD_INCLUDE_VIEWS}/${target}/users)
    file(REMOVE_RECURSE ${KVD_INCLUDE_VIEWS}/${target})
    file(MAKE_DIRECTORY ${own} ${users})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${own}/${folder} SYMBOLIC)
    file(CREATE_LINK ${KVD_INCLUDE_VIEWS}/shown/${folder} ${users}/${folder} SYMBOLIC)
    foreach(other IN LISTS arg_MAY_INCLUDE)
        file(CREATE_LINK ${KVD_INCLUDE_VIEWS}/shown/${other} ${own}/${other} SYMBOLIC)
        file(CREATE_LINK ${KVD_INCLUDE_VIEWS}/shown/${other} ${users}/${other} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PRIVATE ${own} INTERFACE ${users})
    list(JOIN arg_MAY_INCLUDE "," allowed)
    set_property(GLOBAL APPEND PROPERTY KVD_LAYERS "${folder}=${allowed}")
endfunction()

# kvd_support_folders(folder...): for the folders that are no layer (tests,
# benchmarks, fuzz targets, build tools), the targets of the calling folder
# and below see those folders and the folders of the libraries they link.
function(kvd_support_folders)
    foreach(folder IN LISTS ARGN)
        set(view ${KVD_INCLUDE_VIEWS}/support/${folder})
        file(REMOVE_RECURSE ${view})
        file(MAKE_DIRECTORY ${view})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
        include_directories(${view})
    endforeach()
endfunction()
